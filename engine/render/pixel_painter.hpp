#pragma once
// Paints shapes into a PixelImage with anti-aliased edges: fills, outlines, strokes and soft shadows
// or glows. Later calls paint over earlier ones.
#include "engine/render/paint.hpp"
#include "engine/render/pixel_image.hpp"
#include "engine/render/shape.hpp"

class PixelPainter {
public:
    explicit PixelPainter(PixelImage& target) : img(target) {}

    void Fill(const Shape& shape, const Paint& paint);
    // A band `width` pixels wide just inside the shape's edge.
    void Outline(const Shape& shape, float width, const Paint& paint);
    // A band `width` pixels wide centred on the shape's edge.
    void Stroke(const Shape& shape, float width, const Paint& paint);
    // A blurred copy of the shape moved by `offset`; `softness` is the blur radius in pixels.
    void Shadow(const Shape& shape, Vector2 offset, float softness, Color color);
    // A soft halo that fades out over `radius` pixels outside the shape.
    void Glow(const Shape& shape, float radius, Color color);

private:
    template <class CoverageFn>
    void Cover(const Paint& paint, CoverageFn coverage);
    PixelImage& img;
};
