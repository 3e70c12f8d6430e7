#pragma once
// Plain settings records passed to the Renderer's drawing calls.
#include "engine/core/math.hpp"

// How a partial ("filled") image grows with its fill amount.
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts: Left/Right for horizontal fills, Bottom/Top for vertical ones, any of the four
// for radial fills (the direction from the centre at which the swept wedge begins).
enum class FillOrigin { Left, Right, Bottom, Top };

enum class TextAlign { Start, Center, End };

struct TextStyle {
    float size = 24;  // font height in pixels
    bool bold = false;
    Color color = Color::white();
    TextAlign horizontal = TextAlign::Center;
    TextAlign vertical = TextAlign::Center;
    bool wrap = false;         // break lines at spaces to fit the box width
    float lineSpacing = 1.0f;  // multiple of the font's line height
};
