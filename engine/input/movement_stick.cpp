/*
 * Keeps drag, key and gamepad input side by side and works out a direction on each read, so ending
 * a drag uncovers keys or a pad stick still held. DragTo and EndDrag ignore pointers other than
 * the one that began the drag.
 */
#include "engine/input/movement_stick.hpp"

#include <algorithm>

bool MovementStick::IsFingerDown() const {
    return IsDragging() || keyVector.sqrMagnitude() > 0 || GamepadDirection().sqrMagnitude() > 0;
}

Vector3 MovementStick::Direction() const {
    if (IsDragging()) return DragDirection();
    if (keyVector.sqrMagnitude() > 0) return keyVector.normalized();
    return GamepadDirection();
}

Vector2 MovementStick::KnobPosition() const {
    Vector2 d = DragDirection();
    return origin + Vector2{d.x, -d.y} * Radius;
}

bool MovementStick::TryBeginDrag(int pointerId, Vector2 position, Vector2 screenSize) {
    // A 1280-pixel-wide screen with ZoneFraction 0.5 accepts x 639 but not 640.
    if (IsDragging() || position.x >= screenSize.x * ZoneFraction) return false;
    dragPointer = pointerId;
    origin = current = position;
    return true;
}

void MovementStick::DragTo(int pointerId, Vector2 position) {
    if (IsDragging() && *dragPointer == pointerId) current = position;
}

void MovementStick::EndDrag(int pointerId) {
    if (IsDragging() && *dragPointer == pointerId) dragPointer.reset();
}

void MovementStick::Release() {
    dragPointer.reset();
    keyVector = gamepad = {};
}

Vector2 MovementStick::DragDirection() const {
    if (!IsDragging() || Radius <= 0) return {};
    // Screen y grows downwards; the stick reports y up like the world.
    Vector2 offset{current.x - origin.x, origin.y - current.y};
    float length = offset.magnitude();
    // With Radius 90, an offset of (180, 0) is cut to (90, 0) and returns (1, 0).
    if (length > Radius) offset = offset * (Radius / length);
    return offset / Radius;
}

Vector2 MovementStick::GamepadDirection() const {
    float length = gamepad.magnitude();
    if (length <= DeadZone || length <= 0) return {};
    // Rescaled so the stick's length starts from 0 at the edge of the dead zone.
    float scaled = std::min(1.f, (length - DeadZone) / (1.f - DeadZone));
    // With DeadZone 0.2, length 0.6 gives (0.6 - 0.2) / 0.8 = 0.5; dividing by length keeps the
    // angle.
    return gamepad * (scaled / length);
}
