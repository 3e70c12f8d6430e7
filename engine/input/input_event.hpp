#pragma once
// One input event as the input system queues and applies it: what the SDL translation, the autoplay
// bot, tests and replays inject. Only the fields of its kind are used.
#include <string>
#include <utility>

#include "engine/core/math.hpp"
#include "engine/input/gamepad_codes.hpp"
#include "engine/input/key_code.hpp"

struct InputEvent {
    enum class Kind { Key, PointerDown, PointerMove, PointerUp, Axis, Button, Text, FocusLost, FocusGained };
    Kind kind = Kind::Key;
    KeyCode key = KeyCode::None;  // Key
    bool down = false;            // Key, Button
    Vector2 position;             // pointer kinds, in screen pixels
    int pointerId = 0;            // pointer kinds
    GamepadAxis axis = GamepadAxis::LeftX;
    GamepadButton button = GamepadButton::A;
    float value = 0;   // Axis
    std::string text;  // Text

    static InputEvent Of(Kind kind) {
        InputEvent e;
        e.kind = kind;
        return e;
    }
    static InputEvent KeyPress(KeyCode key, bool down) {
        InputEvent e = Of(Kind::Key);
        e.key = key;
        e.down = down;
        return e;
    }
    static InputEvent Pointer(Kind kind, Vector2 position, int pointerId) {
        InputEvent e = Of(kind);
        e.position = position;
        e.pointerId = pointerId;
        return e;
    }
    static InputEvent AxisMove(GamepadAxis axis, float value) {
        InputEvent e = Of(Kind::Axis);
        e.axis = axis;
        e.value = value;
        return e;
    }
    static InputEvent ButtonPress(GamepadButton button, bool down) {
        InputEvent e = Of(Kind::Button);
        e.button = button;
        e.down = down;
        return e;
    }
    static InputEvent TextEntry(std::string text) {
        InputEvent e = Of(Kind::Text);
        e.text = std::move(text);
        return e;
    }
};
