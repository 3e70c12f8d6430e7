#pragma once
// The movement stick's picture over the controls kit. While a finger drags the stick, its base shows
// centred under the point where the finger went down and the knob follows the finger. The base's size
// is this element's width; half of it is how far the knob travels for a full-length direction. The
// game reads the stick through IsFingerDown and Direction.
#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"

class OnScreenStick : public Graphic {
public:
    SpritePtr baseSprite;
    SpritePtr knobSprite;
    Color knobColor{1, 1, 1, 0.85f};
    float knobScale = 0.45f;        // knob size as a share of the base
    float zoneFraction = 0.5f;      // share of the screen width, from the left, that takes a drag
    bool showWhenReleased = false;  // draw at its own place while no finger holds it

    OnScreenStick();

    bool IsFingerDown() const;
    // x right, y up, length 0..1.
    Vector3 Direction() const;

    // Hands the stick its zone and knob travel for the next frame's input.
    void LateUpdate() override;
    void DrawUI(Renderer& renderer, const UIDrawArgs& args) override;
};
