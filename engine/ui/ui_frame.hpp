#pragma once
// Where a UI rectangle sits on screen: the screen point of its local origin (its pivot), screen pixels
// per local unit on each axis (local y grows up, screen y down), and its size in local units.
#include "engine/core/math.hpp"
#include "engine/render/rect.hpp"

struct UIFrame {
    Vector2 origin;
    Vector2 scale{1, 1};
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};

    // A local point (units, y up, relative to the pivot) in screen pixels.
    Vector2 ToScreen(Vector2 local) const { return {origin.x + local.x * scale.x, origin.y - local.y * scale.y}; }
    // The rectangle on screen, in pixels (top-left corner, y down).
    Rect ScreenRect() const {
        float w = size.x * scale.x, h = size.y * scale.y;
        float x = origin.x - pivot.x * w, y = origin.y - (1 - pivot.y) * h;
        if (w < 0) x += w, w = -w;
        if (h < 0) y += h, h = -h;
        return {x, y, w, h};
    }
    // The whole screen as a parent: pivot bottom-left, one unit per pixel.
    static UIFrame Screen(Vector2 screenSize) { return {{0, screenSize.y}, {1, 1}, screenSize, {0, 0}}; }
};
