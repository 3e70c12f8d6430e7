/*
 * Turns painter callbacks into named sprite recipes and supplies the shading the painters share.
 * Add stores a callback with its canvas size, and the recipe runs it later on a fresh image; Badge
 * is built from Shade and Gloss. Pixel y grows downwards, so a smaller y is nearer the top.
 */
#include "content/art/art_kit.hpp"

#include "content/art/palette.hpp"

// The sign picks the target and the size sets the mix: -0.45 goes 45% of the way to black.
Color ArtKit::Shade(Color c, float amount) {
    Color target = amount >= 0 ? Color::white() : Color::black();
    Color m = Color::Lerp(c, target, amount >= 0 ? amount : -amount);
    m.a = c.a;
    return m;
}

void ArtKit::Add(const std::string& name, int w, int h, std::function<void(PixelPainter&, PixelImage&)> paint,
                 float ppu, Vector2 pivot, SpriteBorder border) {
    SpriteLibrary::Recipe recipe{[w, h, paint] {
                                     PixelImage img(w, h);
                                     PixelPainter p(img);
                                     paint(p, img);
                                     return img;
                                 },
                                 pivot, ppu, border};
    recipe.width = w;
    recipe.height = h;
    SpriteLibrary::Register(name, std::move(recipe));
}

void ArtKit::Badge(PixelPainter& p, Vector2 c, float r, Color face) {
    p.Shadow(Shape::Circle(c, r), {0, r * 0.08f}, r * 0.12f, Palette::Shadow);
    p.Fill(Shape::Circle(c, r), Shade(face, -0.45f));
    Shape inner = Shape::Circle(c, r * 0.86f);
    p.Fill(inner, Paint::Linear({c.x, c.y - r}, {c.x, c.y + r}, Shade(face, 0.25f), Shade(face, -0.15f)));
    Gloss(p, inner, c.y - r * 0.86f, c.y);
}

void ArtKit::Gloss(PixelPainter& p, const Shape& shape, float top, float bottom, float strength) {
    // A negative distance means inside, so this half-plane keeps the part of the shape above
    // `bottom`.
    Shape band = shape.Intersect(Shape([bottom](Vector2 q) { return q.y - bottom; }));
    p.Fill(band, Paint::Linear({0, top}, {0, bottom}, {1, 1, 1, strength}, {1, 1, 1, 0}));
}
