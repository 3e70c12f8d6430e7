/*
 * Merges pointer presses, a key, a pad button and a trigger into one held state; each source is
 * stored apart, so letting go of one leaves the others holding.
 */
#include "engine/input/fire_button.hpp"

#include <algorithm>

bool FireButton::IsFingerDown() const {
    return IsPointerDown() || keyHeld || padButton || padTrigger >= TriggerThreshold;
}

void FireButton::SetScreenArea(Vector2 topLeft, Vector2 size) {
    hasArea = true;
    areaMin = topLeft;
    areaSize = size;
}

bool FireButton::Contains(Vector2 p) const {
    // Right and bottom edges are outside: left 100 and width 50 accept 149 but not 150.
    return hasArea && p.x >= areaMin.x && p.y >= areaMin.y && p.x < areaMin.x + areaSize.x &&
           p.y < areaMin.y + areaSize.y;
}

bool FireButton::TryPress(int pointerId, Vector2 position) {
    if (!Contains(position)) return false;
    if (std::find(pointers.begin(), pointers.end(), pointerId) == pointers.end()) pointers.push_back(pointerId);
    return true;
}

void FireButton::EndPress(int pointerId) {
    pointers.erase(std::remove(pointers.begin(), pointers.end(), pointerId), pointers.end());
}

void FireButton::Release() {
    pointers.clear();
    keyHeld = padButton = false;
    padTrigger = 0.f;
}
