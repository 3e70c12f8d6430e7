#pragma once
// The movement stick of the controls kit: a finger-down flag and a direction whose length is 0..1.
// Three sources feed it, the first active one wins: a drag that begins on the left part of the screen
// (the stick appears under the finger and the knob follows it up to Radius pixels), the WASD / arrow
// keys (diagonals normalised), and a gamepad's left stick (outside a dead zone).
#include <optional>

#include "engine/core/math.hpp"

class MovementStick {
public:
    float Radius = 90.f;        // knob travel in screen pixels for a full-length direction
    float ZoneFraction = 0.5f;  // share of the screen width, from the left, where a drag takes the stick
    float DeadZone = 0.2f;      // gamepad stick length below which the stick reads as released

    bool IsFingerDown() const;
    // World-style direction (x right, y up, z 0), length 0..1.
    Vector3 Direction() const;
    // A pointer holds the stick (the on-screen stick is shown at Origin with its knob at KnobPosition).
    bool IsDragging() const { return dragPointer.has_value(); }
    Vector2 Origin() const { return origin; }
    Vector2 KnobPosition() const;

    // Takes the pointer if no drag holds the stick and `position` lies in the zone of `screenSize`.
    bool TryBeginDrag(int pointerId, Vector2 position, Vector2 screenSize);
    void DragTo(int pointerId, Vector2 position);
    void EndDrag(int pointerId);
    // Per-axis key input in -1..1 (y up).
    void SetKeyVector(Vector2 keys) { keyVector = keys; }
    // Raw gamepad stick, each axis -1..1 (y up).
    void SetGamepadStick(Vector2 raw) { gamepad = raw; }
    // Drops every source at once (focus loss).
    void Release();

private:
    Vector2 DragDirection() const;
    Vector2 GamepadDirection() const;

    std::optional<int> dragPointer;
    Vector2 origin;
    Vector2 current;
    Vector2 keyVector;
    Vector2 gamepad;
};
