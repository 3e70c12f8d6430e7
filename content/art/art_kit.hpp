#pragma once
// Helpers shared by the art painters: colour shading, registration with the sprite library and a
// few recurring motifs (the shaded badge, the glossy top, the soft glow dot).
#include <functional>
#include <string>

#include "engine/render/pixel_painter.hpp"
#include "engine/render/sprite_library.hpp"

class ArtKit {
public:
    // World pixels per unit of the arena art: a standard tank body of 128 pixels is 0.4 units.
    static constexpr float WorldPpu = 320;
    // Pixels per unit of the UI art, whose world size does not matter.
    static constexpr float UiPpu = 100;

    // Mixes `c` towards white (amount > 0) or black (amount < 0), keeping alpha.
    static Color Shade(Color c, float amount);
    static Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

    // Registers a square or rectangular picture painted by `paint` on a clear canvas.
    static void Add(const std::string& name, int w, int h, std::function<void(PixelPainter&, PixelImage&)> paint,
                    float ppu, Vector2 pivot = {0.5f, 0.5f}, SpriteBorder border = {});

    // A round badge with a drop shadow, a rim, and a light-to-dark face; the glyph goes on top.
    static void Badge(PixelPainter& p, Vector2 centre, float radius, Color face);
    // A glossy highlight over the upper part of a shape.
    static void Gloss(PixelPainter& p, const Shape& shape, float top, float bottom, float strength = 0.35f);
};
