/*
 * Draws the movement stick as two discs and configures the input system's stick from this element.
 * LateUpdate passes on the zone share and a radius taken from the element's width, while DrawUI
 * reads the drag's origin and knob position back. The stick state itself lives in the input
 * system.
 */
#include "engine/ui/on_screen_stick.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_shapes.hpp"

namespace {
MovementStick& Stick() { return Engine::Current().System<InputSystem>().Stick(); }

void DrawDisc(Renderer& renderer, const SpritePtr& sprite, Vector2 centre, float diameter, Color color) {
    if (sprite)
        renderer.DrawSprite(*sprite, {centre.x - diameter / 2, centre.y - diameter / 2, diameter, diameter}, color);
    else UIShapes::FillCircle(renderer, centre, diameter / 2, color);
}
}  // namespace

OnScreenStick::OnScreenStick() {
    raycastTarget = false;
    color = {1, 1, 1, 0.35f};
}

bool OnScreenStick::IsFingerDown() const { return Stick().IsFingerDown(); }

Vector3 OnScreenStick::Direction() const { return Stick().Direction(); }

void OnScreenStick::LateUpdate() {
    MovementStick& stick = Stick();
    stick.ZoneFraction = zoneFraction;
    if (RectTransform* rt = rectTransform()) {
        float radius = rt->WorldRect().w * 0.5f;
        // A rectangle without width leaves the earlier radius in place; a 200 pixel wide one gives
        // 100.
        if (radius > 0) stick.Radius = radius;
    }
}

void OnScreenStick::DrawUI(Renderer& renderer, const UIDrawArgs& args) {
    MovementStick& stick = Stick();
    Vector2 centre, knob;
    if (stick.IsDragging()) {
        centre = stick.Origin();
        knob = stick.KnobPosition();
    } else if (showWhenReleased) {
        centre = knob = args.rect.center();
    } else {
        return;
    }
    float diameter = args.rect.w;
    DrawDisc(renderer, baseSprite, centre, diameter, EffectiveColor(args.alpha));
    Color k = knobColor;
    // The knob takes only the fade alpha; the element's colour and state tint affect the base
    // alone.
    k.a *= args.alpha;
    DrawDisc(renderer, knobSprite, knob, diameter * knobScale, k);
}
