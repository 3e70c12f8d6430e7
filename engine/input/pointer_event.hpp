#pragma once
// A mouse or touch pointer event, in screen pixels (origin top-left, y down). The mouse is pointer
// MousePointerId; each finger has its own id.
#include "engine/core/math.hpp"

enum class PointerPhase { Down, Move, Drag, Up };

struct PointerEvent {
    static constexpr int MousePointerId = -1;

    PointerPhase phase = PointerPhase::Down;
    int pointerId = MousePointerId;
    Vector2 position;
    Vector2 pressPosition;  // where this pointer went down (position itself for Down and Move)
    Vector2 delta;          // movement since the pointer's previous event
    // Set on the Up sent when input is released without the finger lifting (focus loss): no click.
    bool cancelled = false;
    // The movement stick or the fire button holds this pointer; the UI leaves it alone.
    bool takenByControls = false;
};
