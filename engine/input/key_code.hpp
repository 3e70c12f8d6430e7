#pragma once
// The keys the game reads. SDL key codes are translated into these by the input system, so game code
// never sees SDL.
enum class KeyCode {
    None,
    W,
    A,
    S,
    D,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Space,
    Escape,
    Return,
    Backspace,
    Delete,
    Tab,
    LeftShift,
    RightShift,
    Count
};
