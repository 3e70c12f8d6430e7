#pragma once
// The tap-to-start overlay's button for an ad-funded start. It notes the frame of each press, so
// the overlay does not take that press for the touch that starts the match.
#include "engine/core/time.hpp"
#include "engine/ui/button.hpp"

class RewardedStartButton : public Button {
public:
    int pressedFrame = -1;

    void OnPointerDown(const PointerEventData& e) override {
        pressedFrame = Time::frameCount;
        Button::OnPointerDown(e);
    }
    bool PressedThisFrame() const { return pressedFrame == Time::frameCount; }
};
