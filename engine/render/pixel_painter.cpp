/*
 * Turns a shape's signed distance, negative inside, into a coverage for each pixel and blends the
 * paint in by that amount. The public methods differ in how they map distance to coverage; Cover
 * visits the whole image each time, whatever the shape's size.
 */
#include "engine/render/pixel_painter.hpp"

#include <algorithm>
#include <cmath>

namespace {
// Share of a pixel covered by a shape whose edge lies `d` pixels away from the pixel's centre.
float EdgeCoverage(float d) { return std::clamp(0.5f - d, 0.f, 1.f); }

float SmoothStep(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}
}  // namespace

template <class CoverageFn>
void PixelPainter::Cover(const Paint& paint, CoverageFn coverage) {
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            Vector2 p{x + 0.5f, y + 0.5f};
            float c = coverage(p);
            if (c > 0) img.Blend(x, y, paint.At(p), c);
        }
    }
}

void PixelPainter::Fill(const Shape& shape, const Paint& paint) {
    Cover(paint, [&](Vector2 p) { return EdgeCoverage(shape.Distance(p)); });
}

void PixelPainter::Outline(const Shape& shape, float width, const Paint& paint) {
    Cover(paint, [&](Vector2 p) {
        float d = shape.Distance(p);
        // The larger value cuts off both sides of the band: at width 3, a depth of 5 gives max(-5,
        // 2) = 2, hence no coverage.
        return EdgeCoverage(std::max(d, -d - width));
    });
}

void PixelPainter::Stroke(const Shape& shape, float width, const Paint& paint) {
    Cover(paint, [&](Vector2 p) { return EdgeCoverage(std::fabs(shape.Distance(p)) - width * 0.5f); });
}

void PixelPainter::Shadow(const Shape& shape, Vector2 offset, float softness, Color color) {
    // The floor keeps SmoothStep from dividing by zero; the shadow is at half strength on the
    // shape's edge.
    float s = std::max(softness, 0.5f);
    Cover(color, [&](Vector2 p) { return 1 - SmoothStep(-s, s, shape.Distance(p - offset)); });
}

void PixelPainter::Glow(const Shape& shape, float radius, Color color) {
    float r = std::max(radius, 0.5f);
    Cover(color, [&](Vector2 p) {
        float d = shape.Distance(p);
        // The inside gets nothing, so a glow leaves the shape's interior as it was.
        if (d <= 0) return 0.f;
        float t = 1 - std::clamp(d / r, 0.f, 1.f);
        return t * t;
    });
}
