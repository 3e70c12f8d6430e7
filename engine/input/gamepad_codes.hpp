#pragma once
// Gamepad axes and buttons the controls read. Stick axes run from -1 to 1 with y positive UP (the
// input system flips SDL's downward y); triggers run from 0 to 1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

enum class GamepadButton { A, B, X, Y, Back, Start, Count };
