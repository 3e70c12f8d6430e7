#pragma once
// A picture in memory with float RGBA pixels (straight alpha), painted by code and then turned into a
// Texture. Row 0 is the top row.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

class PixelImage {
public:
    PixelImage() = default;
    PixelImage(int width, int height, Color fill = Color::clear());

    int width() const { return w; }
    int height() const { return h; }
    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    // Out-of-bounds reads give transparent black; out-of-bounds writes are ignored.
    Color Get(int x, int y) const;
    void Set(int x, int y, Color c);
    // Composites `c` over the pixel ("source over"), its alpha weighted by `coverage` in [0, 1].
    void Blend(int x, int y, Color c, float coverage = 1);

    // 8-bit R, G, B, A bytes row by row. Fully transparent pixels take the colour of their visible
    // neighbours so that filtered scaling shows no dark fringe around shapes.
    std::vector<std::uint8_t> ToRgba8() const;

private:
    int w = 0, h = 0;
    std::vector<Color> px;
};
