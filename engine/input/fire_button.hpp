#pragma once
// The fire button of the controls kit: one finger-down flag fed by a press inside the on-screen button's
// rectangle (given by the UI, in screen pixels), the Space key, a gamepad's A button or its right trigger.
#include <vector>

#include "engine/core/math.hpp"

class FireButton {
public:
    float TriggerThreshold = 0.5f;  // right-trigger travel (0..1) that counts as pressed

    bool IsFingerDown() const;
    // A pointer holds the on-screen button (its picture shows pressed).
    bool IsPointerDown() const { return !pointers.empty(); }

    // The on-screen button's rectangle: top-left corner and size in screen pixels.
    void SetScreenArea(Vector2 topLeft, Vector2 size);
    void ClearScreenArea() { hasArea = false; }
    bool Contains(Vector2 position) const;

    // Takes the pointer when `position` lies on the button; it stays pressed until that pointer lifts.
    bool TryPress(int pointerId, Vector2 position);
    void EndPress(int pointerId);
    void SetKeyHeld(bool held) { keyHeld = held; }
    void SetGamepadButton(bool held) { padButton = held; }
    void SetGamepadTrigger(float travel) { padTrigger = travel; }
    void Release();

private:
    std::vector<int> pointers;
    bool hasArea = false;
    Vector2 areaMin, areaSize;
    bool keyHeld = false;
    bool padButton = false;
    float padTrigger = 0.f;
};
