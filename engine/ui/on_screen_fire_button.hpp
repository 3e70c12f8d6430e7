#pragma once
// The fire button's picture over the controls kit. Its rectangle on screen is handed to the fire
// button each frame, so a press there fires; it shrinks and darkens while the fire button is held
// (by a finger, Space or a gamepad). The game reads it through IsFingerDown.
#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"

class OnScreenFireButton : public Graphic {
public:
    SpritePtr sprite;
    float pressedScale = 0.9f;
    Color pressedTint{0.8f, 0.8f, 0.8f, 1};

    OnScreenFireButton();

    bool IsFingerDown() const;

    void OnEnable() override;
    void OnDisable() override;
    // Hands the fire button its rectangle for the next frame's input.
    void LateUpdate() override;
    void DrawUI(Renderer& renderer, const UIDrawArgs& args) override;

private:
    void PublishArea();
};
