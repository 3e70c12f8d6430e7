/*
 * Draws the fire button and tells the input system's fire button which part of the screen it
 * covers. The area is published on enable and again in each LateUpdate, so it follows layout
 * changes, and is cleared on disable. Held state is read back from the input system when drawing.
 */
#include "engine/ui/on_screen_fire_button.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_shapes.hpp"

namespace {
FireButton& Fire() { return Engine::Current().System<InputSystem>().Fire(); }
}  // namespace

// Presses are matched against the published area, so the picture need not be a pointer target.
OnScreenFireButton::OnScreenFireButton() { raycastTarget = false; }

bool OnScreenFireButton::IsFingerDown() const { return Fire().IsFingerDown(); }

void OnScreenFireButton::OnEnable() { PublishArea(); }

void OnScreenFireButton::OnDisable() {
    // FindSystem's result is checked, so disabling works without an input system.
    if (InputSystem* input = Engine::Current().FindSystem<InputSystem>()) input->Fire().ClearScreenArea();
}

void OnScreenFireButton::LateUpdate() { PublishArea(); }

void OnScreenFireButton::DrawUI(Renderer& renderer, const UIDrawArgs& args) {
    bool held = Fire().IsFingerDown();
    Rect r = args.rect;
    if (held) {
        // Shrinks about the centre: 100 wide at scale 0.9 becomes 90, moved in by 5. The published
        // area keeps its full size.
        float w = r.w * pressedScale, h = r.h * pressedScale;
        r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
    }
    Color c = EffectiveColor(args.alpha);
    if (held) c = {c.r * pressedTint.r, c.g * pressedTint.g, c.b * pressedTint.b, c.a * pressedTint.a};
    if (sprite) renderer.DrawSprite(*sprite, r, c);
    else UIShapes::FillCircle(renderer, r.center(), std::min(r.w, r.h) / 2, c);
}

void OnScreenFireButton::PublishArea() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->WorldRect();
    Fire().SetScreenArea({r.x, r.y}, {r.w, r.h});
}
