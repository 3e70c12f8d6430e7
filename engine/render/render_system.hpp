#pragma once
// Draws each frame (the engine's Draw phase, after LateUpdate): clears to the main camera's
// background, draws the enabled world renderers through the main camera by sorting order, then the
// overlay drawers (the UI) by their order, takes a requested screenshot and presents. Without a
// Renderer it draws nothing, so logic-only tests need none.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/render/renderer.hpp"

class Camera;
class WorldRenderer;

class RenderSystem : public EngineSystem {
public:
    using OverlayFn = std::function<void(Renderer&)>;

    // Takes the renderer (window or off-screen); nullptr stops drawing.
    void SetRenderer(std::unique_ptr<Renderer> renderer);
    Renderer* renderer() const { return output.get(); }

    // The screen size that cameras use: the renderer's drawing size, else the size set here
    // (1920 × 1080 until set), so camera maths works in tests without a renderer.
    int screenWidth() const;
    int screenHeight() const;
    void SetScreenSize(int width, int height);

    // Adds a drawer run after the world, lower `order` first; returns an id for RemoveOverlay.
    int AddOverlay(OverlayFn draw, int order = 0);
    void RemoveOverlay(int id);

    // Saves the next drawn frame as PNG, just before it is presented (works for both back ends).
    void RequestScreenshot(std::string path);
    // Saves the last drawn frame now; reliable for the off-screen back end. False, logged, on failure.
    bool SaveScreenshot(const std::string& path);

    Camera* MainCamera() const;

    void Draw() override;

    // Called by WorldRenderer and Camera as they are enabled and disabled.
    void Register(WorldRenderer* r);
    void Unregister(WorldRenderer* r);
    void Register(Camera* c);
    void Unregister(Camera* c);
    size_t worldRendererCount() const { return drawables.size(); }

private:
    struct Overlay {
        int id;
        int order;
        OverlayFn draw;
    };
    std::unique_ptr<Renderer> output;
    std::vector<WorldRenderer*> drawables;
    std::vector<Camera*> cameras;
    std::vector<Overlay> overlays;
    std::string screenshotPath;
    int nextOverlayId = 1;
    int fallbackWidth = 1920, fallbackHeight = 1080;
};
