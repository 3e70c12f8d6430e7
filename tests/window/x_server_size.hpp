#pragma once
// The window's size as the X server has it; SDL keeps an idea of its own. Kept apart from the
// tests: Xlib's macros (None, Bool...) clash with the engine's names.
#include <SDL.h>

// Zero size when the window is not on X11.
SDL_Rect ServerSize(SDL_Window* window);
