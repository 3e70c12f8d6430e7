/*
 * Stores float colours in one row-major vector, checks bounds on access and converts the result to
 * bytes. Blend composites directly on the stored straight-alpha colours, while ToRgba8 spreads
 * colour in a copy and leaves the image unchanged.
 */
#include "engine/render/pixel_image.hpp"

#include <algorithm>
#include <cmath>

// Negative sizes become 0 and give an empty image; w and h are declared before px, so they are set
// when its size is computed.
PixelImage::PixelImage(int width, int height, Color fill)
    : w(std::max(0, width)), h(std::max(0, height)), px(static_cast<size_t>(w) * h, fill) {}

Color PixelImage::Get(int x, int y) const {
    return InBounds(x, y) ? px[static_cast<size_t>(y) * w + x] : Color::clear();
}

void PixelImage::Set(int x, int y, Color c) {
    if (InBounds(x, y)) px[static_cast<size_t>(y) * w + x] = c;
}

void PixelImage::Blend(int x, int y, Color c, float coverage) {
    if (!InBounds(x, y)) return;
    float sa = std::clamp(c.a * coverage, 0.f, 1.f);
    if (sa <= 0) return;
    Color& d = px[static_cast<size_t>(y) * w + x];
    float oa = sa + d.a * (1 - sa);
    if (oa <= 0) {
        d = Color::clear();
        return;
    }
    // Colours are weighted by alpha and divided by the new alpha, since they are stored
    // unmultiplied: half-opaque red over opaque blue gives (0.5, 0, 0.5) with alpha 1.
    auto mix = [&](float s, float dc) { return (s * sa + dc * d.a * (1 - sa)) / oa; };
    d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), oa};
}

namespace {
// Clamping comes first so that values outside 0 to 1 cannot wrap; 0.5 rounds to 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
}  // namespace

std::vector<std::uint8_t> PixelImage::ToRgba8() const {
    // Spread visible colours two pixels into the transparent surroundings (alpha stays 0).
    std::vector<Color> bled = px;
    std::vector<bool> known(px.size());
    for (size_t i = 0; i < px.size(); ++i) known[i] = px[i].a > 0;
    for (int pass = 0; pass < 2; ++pass) {
        // New finds go into next, so a pass reads only pixels known before it began. Writing to
        // known directly would smear colour along the scan direction.
        std::vector<bool> next = known;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                size_t i = static_cast<size_t>(y) * w + x;
                if (known[i]) continue;
                float r = 0, g = 0, b = 0;
                int n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (!InBounds(nx, ny)) continue;
                        size_t j = static_cast<size_t>(ny) * w + nx;
                        if (!known[j]) continue;
                        r += bled[j].r;
                        g += bled[j].g;
                        b += bled[j].b;
                        ++n;
                    }
                }
                if (n == 0) continue;
                bled[i] = {r / n, g / n, b / n, 0};
                next[i] = true;
            }
        }
        known = std::move(next);
    }
    std::vector<std::uint8_t> out(px.size() * 4);
    for (size_t i = 0; i < px.size(); ++i) {
        out[i * 4 + 0] = ToByte(bled[i].r);
        out[i * 4 + 1] = ToByte(bled[i].g);
        out[i * 4 + 2] = ToByte(bled[i].b);
        out[i * 4 + 3] = ToByte(px[i].a);
    }
    return out;
}
