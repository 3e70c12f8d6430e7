/*
 * Lists the component with the RenderSystem on enable and unlists it on disable or destruction.
 */
#include "engine/render/world_renderer.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/render_system.hpp"

namespace {
unsigned long long NextSerial() {
    static unsigned long long n = 0;
    return ++n;
}
}  // namespace

// Serial and list index keep their defaults, so a copy starts unlisted and gets its own serial.
WorldRenderer::WorldRenderer(const WorldRenderer& other) : Component(other), sortingOrder(other.sortingOrder) {}

WorldRenderer::~WorldRenderer() {
    // The engine may already be gone when the component dies.
    if (Engine::HasCurrent())
        if (auto* rs = Engine::Current().FindSystem<RenderSystem>()) rs->Unregister(this);
}

void WorldRenderer::OnEnable() {
    if (serial == 0) serial = NextSerial();
    Engine::Current().System<RenderSystem>().Register(this);
}

void WorldRenderer::OnDisable() {
    if (auto* rs = Engine::Current().FindSystem<RenderSystem>()) rs->Unregister(this);
}
