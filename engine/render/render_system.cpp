/*
 * Keeps lists of cameras, world renderers and overlays, and composes a frame from them on the
 * renderer it owns. Cameras and world renderers are held as plain pointers, so they must be
 * unregistered before they are destroyed. Draw picks the camera, paints the world and then the
 * overlays, and handles a screenshot before Present.
 */
#include "engine/render/render_system.hpp"

#include <algorithm>

#include "engine/core/debug.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/world_renderer.hpp"

void RenderSystem::SetRenderer(std::unique_ptr<Renderer> renderer) { output = std::move(renderer); }

int RenderSystem::screenWidth() const { return output ? output->width() : fallbackWidth; }
int RenderSystem::screenHeight() const { return output ? output->height() : fallbackHeight; }

void RenderSystem::SetScreenSize(int width, int height) {
    fallbackWidth = std::max(width, 1);
    fallbackHeight = std::max(height, 1);
}

int RenderSystem::AddOverlay(OverlayFn draw, int order) {
    int id = nextOverlayId++;
    overlays.push_back({id, order, std::move(draw)});
    // The stable sort keeps overlays of equal order in the order they were added.
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
    return id;
}

void RenderSystem::RemoveOverlay(int id) {
    std::erase_if(overlays, [id](const Overlay& o) { return o.id == id; });
}

void RenderSystem::RequestScreenshot(std::string path) { screenshotPath = std::move(path); }

bool RenderSystem::SaveScreenshot(const std::string& path) {
    if (!output) {
        Debug::LogError("Cannot save screenshot " + path + ": nothing is drawn (no renderer)");
        return false;
    }
    return output->SavePng(path);
}

Camera* RenderSystem::MainCamera() const {
    Camera* first = nullptr;
    // The first active camera tagged MainCamera wins; failing that, the first active one in
    // registration order.
    for (Camera* c : cameras) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

void RenderSystem::Register(WorldRenderer* r) {
    // An index counts only if its slot really holds r, so a stale index is harmless and a second
    // registration does nothing, without a search.
    if (r->listIndex < drawables.size() && drawables[r->listIndex] == r) return;
    r->listIndex = drawables.size();
    drawables.push_back(r);
}

// Swaps the last renderer into the freed place: drawing order comes from the sort, not the list.
void RenderSystem::Unregister(WorldRenderer* r) {
    if (r->listIndex >= drawables.size() || drawables[r->listIndex] != r) return;
    WorldRenderer* last = drawables.back();
    drawables[r->listIndex] = last;
    last->listIndex = r->listIndex;
    drawables.pop_back();
    // This must come last: when r is itself the last entry, the line that updates last->listIndex
    // writes to r too.
    r->listIndex = static_cast<size_t>(-1);
}

void RenderSystem::Register(Camera* c) {
    if (std::find(cameras.begin(), cameras.end(), c) == cameras.end()) cameras.push_back(c);
}

void RenderSystem::Unregister(Camera* c) { std::erase(cameras, c); }

void RenderSystem::Draw() {
    if (!output) return;
    Camera* cam = MainCamera();
    output->Clear(cam ? cam->backgroundColor : Color::black());
    // Without an active camera the screen is cleared to black and the world is skipped, but
    // overlays are still drawn.
    if (cam) {
        // Sorting a copy leaves each listIndex correct, and registering or unregistering during
        // the loop cannot disturb the iteration.
        std::vector<WorldRenderer*> order = drawables;
        std::sort(order.begin(), order.end(), [](const WorldRenderer* a, const WorldRenderer* b) {
            if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
            // The serial settles ties, since Unregister shuffles the list and std::sort is not
            // stable.
            return a->drawSerial() < b->drawSerial();
        });
        for (WorldRenderer* r : order)
            if (r->isActiveAndEnabled()) r->DrawWorld(*output, *cam);
    }
    // A drawer may add or remove overlays; run over a snapshot.
    std::vector<Overlay> snapshot = overlays;
    for (const Overlay& o : snapshot) o.draw(*output);
    if (!screenshotPath.empty()) {
        // The request is taken out before saving, so it is tried once even if saving fails.
        std::string path = std::move(screenshotPath);
        screenshotPath.clear();
        if (output->SavePng(path)) Debug::Log("Screenshot saved: " + path);
    }
    output->Present();
}
