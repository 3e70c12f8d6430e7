/*
 * Paints the short-lived effect pictures with plain shapes and radial gradients, then registers
 * them at world scale. Within a painter, later calls cover earlier ones, so glows come first and
 * hot centres last. Puff serves two sprites, which differ only in softness.
 */
#include "content/art/effect_art.hpp"

#include "content/art/art_kit.hpp"
#include "content/art/palette.hpp"

namespace {

void TrackMark(PixelPainter& p, PixelImage&) {
    // Two tread bars; the renderer's colour sets how dark and faded they are.
    p.Fill(Shape::RoundedRect({1, 1, 18, 4}, 1.5f), Color::white());
    p.Fill(Shape::RoundedRect({1, 7, 18, 4}, 1.5f), Color::white());
}

void Spark(PixelPainter& p, PixelImage&) {
    Vector2 c{16, 16};
    p.Glow(Shape::Circle(c, 4), 10, ArtKit::WithAlpha(Palette::Alert, 0.7f));
    p.Fill(Shape::Star(c, 14, 3, 4), Palette::Cream);
    p.Fill(Shape::Circle(c, 3.5f), Palette::White);
}

// The long tip is at y = 4, the top of the canvas, and the base at y = 62. The gradient is centred
// near the base, so the flame is hottest there and cools towards the tip.
void MuzzleFlash(PixelPainter& p, PixelImage&) {
    Shape flame =
        Shape::Polygon({{32, 4}, {44, 34}, {56, 40}, {40, 48}, {32, 62}, {24, 48}, {8, 40}, {20, 34}}).Grow(1);
    p.Glow(flame, 6, ArtKit::WithAlpha(Palette::Boost, 0.5f));
    p.Fill(flame,
           Paint::Radial({32, 52}, 48,
                         {{0, Palette::White}, {0.35f, Palette::Cream}, {0.7f, Palette::Alert}, {1, Palette::Boost}}));
}

// Softness sets where the fade begins: 0.6 keeps the puff dense out to 40% of the radius, 0.9 only
// to 10%. It must stay between 0 and 1, or the gradient stops fall out of order.
void Puff(PixelPainter& p, PixelImage& img, float softness) {
    float r = img.width() * 0.5f;
    Vector2 c{r, r};
    p.Fill(Shape::Circle(c, r - 1),
           Paint::Radial(c, r - 1, {{0, Palette::White}, {1 - softness, {1, 1, 1, 0.85f}}, {1, {1, 1, 1, 0}}}));
}

void ExplosionPuff(PixelPainter& p, PixelImage&) {
    Vector2 c{64, 64};
    // Lumpy fireball: a few overlapping blobs with a hot centre.
    Shape ball = Shape::Circle(c, 44)
                     .Union(Shape::Circle({40, 50}, 28))
                     .Union(Shape::Circle({88, 52}, 26))
                     .Union(Shape::Circle({60, 92}, 26))
                     .Union(Shape::Circle({92, 86}, 20));
    p.Glow(ball, 10, ArtKit::WithAlpha(Palette::Boost, 0.45f));
    p.Fill(ball,
           Paint::Radial(c, 62,
                         {{0, Palette::White}, {0.3f, Palette::Cream}, {0.6f, Palette::Alert}, {1, Palette::Boost}}));
}

void FlashRing(PixelPainter& p, PixelImage&) {
    // The gradient peaks at 0.85 of 64, about 54 pixels, which is the ring's own radius, so the
    // band is brightest along its middle.
    p.Stroke(Shape::Circle({64, 64}, 54), 10,
             Paint::Radial({64, 64}, 64, {{0.7f, {1, 1, 1, 0.2f}}, {0.85f, Palette::White}, {1, {1, 1, 1, 0.2f}}}));
}
}  // namespace

void EffectArt::Register() {
    ArtKit::Add("track_mark", 20, 12, TrackMark, ArtKit::WorldPpu);
    ArtKit::Add("spark", 32, 32, Spark, ArtKit::WorldPpu);
    // The pivot lies 5% up from the bottom, about 3 pixels, so the flash turns and scales about
    // its base.
    ArtKit::Add("muzzle_flash", 64, 64, MuzzleFlash, ArtKit::WorldPpu, {0.5f, 0.05f});
    ArtKit::Add(
        "impact_puff", 64, 64, [](PixelPainter& p, PixelImage& i) { Puff(p, i, 0.6f); }, ArtKit::WorldPpu);
    ArtKit::Add(
        "smoke_puff", 64, 64, [](PixelPainter& p, PixelImage& i) { Puff(p, i, 0.9f); }, ArtKit::WorldPpu);
    ArtKit::Add("explosion_puff", 128, 128, ExplosionPuff, ArtKit::WorldPpu);
    ArtKit::Add("flash_ring", 128, 128, FlashRing, ArtKit::WorldPpu);
}
