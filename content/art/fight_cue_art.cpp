/*
 * Paints a spawn warning and a health icon, each from a few combined shapes. Both get their dark
 * rims the same way: a grown copy of the shape is filled first and the shape itself goes on top,
 * so swapping the two fills would hide the colour.
 */
#include "content/art/fight_cue_art.hpp"

#include "content/art/art_kit.hpp"
#include "content/art/palette.hpp"

namespace {
constexpr int Dashes = 8;
constexpr int Arrows = 4;

void SpawnPortal(PixelPainter& p, PixelImage&) {
    const Vector2 c{96, 96};
    p.Fill(Shape::Circle(c, 80), Paint::Radial(c, 80, {{0, {1, 0.55f, 0.1f, 0.55f}}, {1, {1, 0.75f, 0.1f, 0.1f}}}));
    Shape dashes = Shape::Ring(c, 80, 14);
    // Cuts eight wedges out of the ring, one each 45 degrees. A wedge is 24 pixels wide at a
    // distance of 96, so it leaves a gap of about 20 pixels at radius 80.
    for (int i = 0; i < Dashes; ++i)
        dashes = dashes.Subtract(Shape::Polygon({{96, 96}, {84, 0}, {108, 0}}).Rotated(360.f / Dashes * i, c));
    p.Fill(dashes.Grow(4), ArtKit::WithAlpha(Palette::Ink, 0.85f));
    p.Fill(dashes, Palette::Alert);
    Shape inner = Shape::Ring(c, 52, 6);
    p.Fill(inner.Grow(3), ArtKit::WithAlpha(Palette::Ink, 0.7f));
    p.Fill(inner, Palette::Boost);
    for (int i = 0; i < Arrows; ++i) {
        // The tip at y = 60 is nearer the centre than the base at y = 34; the extra 45 degrees
        // puts the arrows on the diagonals.
        Shape arrow = Shape::Polygon({{96, 60}, {80, 34}, {112, 34}}).Rotated(360.f / Arrows * i + 45, c);
        p.Fill(arrow.Grow(3), ArtKit::WithAlpha(Palette::Ink, 0.85f));
        p.Fill(arrow, Palette::Cream);
    }
}

void HudHeart(PixelPainter& p, PixelImage&) {
    Shape heart = Shape::Circle({44, 46}, 22)
                      .Union(Shape::Circle({84, 46}, 22))
                      .Union(Shape::Polygon({{24, 58}, {104, 58}, {64, 108}}));
    p.Fill(heart.Grow(5), Palette::Ink);
    p.Fill(heart, Paint::Radial({52, 40}, 70, {{0, Palette::EnemyLight}, {1, Palette::Enemy}}));
    p.Fill(Shape::Ellipse({46, 40}, 9, 6), Color{1, 1, 1, 0.6f});
}
}  // namespace

void FightCueArt::Register() {
    ArtKit::Add("spawn_portal", 192, 192, SpawnPortal, ArtKit::WorldPpu);
    ArtKit::Add("hud_heart", 128, 128, HudHeart, ArtKit::UiPpu);
}
