#pragma once
// What a UI element is told about a pointer: positions in screen pixels, and the movement since the
// pointer's previous event. scaleFactor turns pixels into the canvas units of the element's canvas.
#include "engine/core/math.hpp"

class GameObject;

struct PointerEventData {
    int pointerId = -1;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    float scaleFactor = 1.f;
    // Released without the finger lifting (focus loss): no click follows.
    bool cancelled = false;
};
