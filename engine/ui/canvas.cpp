/*
 * Works out the canvas's scale and root frame from the current screen size on each call, and keeps
 * the canvas registered with the UISystem while it is enabled.
 */
#include "engine/ui/canvas.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/ui_system.hpp"

Canvas::Canvas(const Canvas& other) : Component(other), sortingOrder(other.sortingOrder) {}

Vector2 Canvas::ScreenSize() {
    RenderSystem& render = Engine::Current().System<RenderSystem>();
    return {static_cast<float>(render.screenWidth()), static_cast<float>(render.screenHeight())};
}

float Canvas::scaleFactor() const {
    CanvasScaler* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->ScaleFactorFor(ScreenSize()) : 1.f;
}

UIFrame Canvas::RootFrame() const {
    Vector2 screen = ScreenSize();
    float s = scaleFactor();
    // A 1600 × 900 screen at scale 2 gives a centre of (800, 450) in pixels and a size of 800 ×
    // 450 canvas units.
    return {screen * 0.5f, {s, s}, screen / s, {0.5f, 0.5f}};
}

// Disabled canvases above are passed over, so one below them can still be a root.
bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

void Canvas::OnEnable() { serial = Engine::Current().System<UISystem>().Register(this); }

void Canvas::OnDisable() {
    if (UISystem* ui = Engine::Current().FindSystem<UISystem>()) ui->Unregister(this);
}
