/*
 * Paints the menu's pictures and registers them at UI scale. Large pictures have their own
 * painters that layer shadow, fill and outline from back to front, while simple icons are given as
 * shapes to IconArt::Add, which colours them. Gear serves both routes, and Tile, TankBadge and
 * ArrowAlert each make two sprites from one set of shapes. Sprites meant to stretch also get slice
 * borders, which depend on the corner sizes used in their painters.
 */
#include "content/art/menu_art.hpp"

#include <cmath>
#include <vector>

#include "content/art/art_kit.hpp"
#include "content/art/icon_art.hpp"
#include "content/art/palette.hpp"

namespace {
constexpr float Pi = 3.14159265f;

Shape Gear(Vector2 c, float outer, float inner, float hole, int teeth) {
    Shape body = Shape::Circle(c, inner);
    for (int i = 0; i < teeth; ++i) {
        // Half a tooth's width is 28% of the spacing between teeth, so teeth take 56% of the rim
        // and gaps the rest. For the cog, the spacing is about 58 pixels and a tooth about 32.
        float w = 2 * Pi * inner / teeth * 0.28f;
        // The extra 6 pixels sink the tooth into the body, because its flat foot would otherwise
        // leave slivers against the round rim.
        Shape tooth = Shape::RoundedRect({c.x - w, c.y - outer, 2 * w, outer - inner + 6}, w * 0.4f);
        body = body.Union(tooth.Rotated(360.f / teeth * i, c));
    }
    return body.Subtract(Shape::Circle(c, hole));
}

void Cog(PixelPainter& p, PixelImage&) {
    Vector2 c{128, 128};
    Shape gear = Gear(c, 120, 92, 38, 10);
    p.Shadow(gear, {0, 5}, 6, Palette::Shadow);
    p.Fill(gear, Paint::Linear({0, 8}, {0, 248}, ArtKit::Shade(Palette::Gold, 0.3f), Palette::GoldDark));
    p.Stroke(Shape::Circle(c, 66), 8, ArtKit::Shade(Palette::GoldDark, -0.2f));
    p.Outline(gear, 5, ArtKit::Shade(Palette::GoldDark, -0.5f));
}

// `value` is the grey level of the face, 1 being white. Stripes replace the gloss, so a tile has
// one or the other.
void Tile(PixelPainter& p, float value, bool stripes) {
    Shape tile = Shape::RoundedRect({6, 6, 116, 112}, 24);
    Color face{value, value, value, 1};
    p.Shadow(tile, {0, 6}, 6, Palette::Shadow);
    p.Fill(tile, Paint::Linear({0, 6}, {0, 118}, ArtKit::Shade(face, 0.12f), ArtKit::Shade(face, -0.18f)));
    // The bands slant up to the right and start at i = -4, left of the canvas, so that the tile's
    // upper left corner is crossed too. Clipping to the shrunken tile keeps them off the rim.
    if (stripes)
        for (int i = -4; i < 8; ++i) {
            Shape band = Shape::Capsule({i * 22.f, 130}, {i * 22.f + 120, 10}, 4);
            p.Fill(band.Intersect(tile.Grow(-8)), ArtKit::WithAlpha(Palette::Ink, 0.18f));
        }
    else ArtKit::Gloss(p, tile.Grow(-6), 10, 48, 0.35f);
    p.Stroke(tile.Grow(-7), 3, Color{1, 1, 1, 0.35f});
    p.Outline(tile, 4, ArtKit::WithAlpha(Palette::Ink, 0.8f));
}

// Draws only a glow and strokes, with no fill, so whatever lies under the frame shows through its
// middle.
void Marker(PixelPainter& p, PixelImage&) {
    Shape frame = Shape::RoundedRect({8, 8, 112, 112}, 30);
    p.Glow(frame, 8, ArtKit::WithAlpha(Palette::Gold, 0.8f));
    p.Stroke(frame, 9, Palette::Gold);
    p.Stroke(frame.Grow(-5), 2, ArtKit::Shade(Palette::Gold, 0.5f));
}

void ProgressBack(PixelPainter& p, PixelImage&) {
    Shape bar = Shape::RoundedRect({2, 2, 124, 44}, 22);
    p.Fill(bar, ArtKit::WithAlpha(Palette::Ink, 0.9f));
    p.Stroke(bar.Grow(-3), 2, ArtKit::WithAlpha(Palette::White, 0.15f));
    p.Outline(bar, 3, Palette::GoldDark);
}

void ProgressFill(PixelPainter& p, PixelImage&) {
    // Sits 5 pixels inside the bar painted by ProgressBack on a canvas of the same size, so the
    // two line up when drawn at equal sizes.
    Shape bar = Shape::RoundedRect({7, 7, 114, 34}, 17);
    p.Fill(bar, Palette::White);
    // The half-plane is negative below y = 26, so only the lower part turns grey. As the bar is
    // otherwise white, a tint keeps this shading.
    p.Fill(bar.Intersect(Shape([](Vector2 q) { return 26 - q.y; })), Color::Hex(0xD8D8D8));
}

void Pointer(PixelPainter& p, PixelImage&) {
    Vector2 c{48, 48};
    p.Glow(Shape::Circle(c, 20), 18, ArtKit::WithAlpha(Palette::Gold, 0.9f));
    // The highlight is 6 pixels up and left of the centre, which makes the disc look round.
    p.Fill(Shape::Circle(c, 20), Paint::Radial({42, 42}, 26, Palette::White, Palette::Gold));
}

// A tank seen from above on a round badge of the tier's colour, turret towards the top right.
void TankBadge(PixelPainter& p, Color tier, Color dark, bool crown) {
    Vector2 c{200, 200};
    ArtKit::Badge(p, c, 186, tier);
    Shape body = Shape::RoundedRect({-70, -86, 140, 172}, 24);
    Shape tracks = Shape::RoundedRect({-96, -100, 40, 200}, 14).Union(Shape::RoundedRect({56, -100, 40, 200}, 14));
    Shape turret = Shape::Circle({0, 4}, 48);
    Shape barrel = Shape::RoundedRect({-14, -150, 28, 130}, 10);
    // Parts are modelled around the origin, so the turn has to come before the move to the badge's
    // centre. Gradients stay in canvas coordinates, so the light still falls from above on the
    // turned tank.
    auto place = [&](const Shape& s) { return s.Rotated(35, {0, 0}).Translated(c); };
    p.Shadow(place(body.Union(tracks)), {0, 8}, 8, Palette::Shadow);
    p.Fill(place(tracks), Palette::Track);
    p.Fill(place(body), Paint::Linear({0, 80}, {0, 320}, ArtKit::Shade(tier, 0.35f), dark));
    p.Outline(place(body), 5, ArtKit::Shade(dark, -0.4f));
    // Painted before the turret, which hides the barrel's inner end: the barrel reaches 24 pixels
    // past the turret's edge.
    p.Fill(place(barrel), ArtKit::Shade(dark, -0.2f));
    p.Fill(place(turret), Paint::Radial({c.x - 14, c.y - 14}, 60, ArtKit::Shade(tier, 0.4f), dark));
    p.Outline(place(turret), 5, ArtKit::Shade(dark, -0.4f));
    if (crown) {
        // Placed straight on the canvas without the 35 degree turn, so the star stays upright.
        Shape star = Shape::Star({200, 206}, 26, 12, 5);
        p.Fill(star, Palette::Gold);
        p.Outline(star, 3, Palette::GoldDark);
    }
}

void Hand(PixelPainter& p, PixelImage&) {
    // A pointing hand: the index finger up, the palm and folded fingers below, a cuff at the wrist.
    Shape finger = Shape::Capsule({70, 26}, {70, 110}, 17);
    Shape palm = Shape::RoundedRect({44, 92, 88, 86}, 26);
    Shape knuckles = Shape::Circle({96, 100}, 17).Union(Shape::Circle({118, 108}, 15));
    Shape thumb = Shape::Capsule({48, 130}, {28, 104}, 14);
    // Joining the parts before filling gives one outline around the whole hand, with no lines
    // where fingers and palm overlap.
    Shape hand = finger.Union(palm).Union(knuckles).Union(thumb);
    Shape cuff = Shape::RoundedRect({50, 172, 78, 32}, 8);
    p.Shadow(hand.Union(cuff), {4, 6}, 6, Palette::Shadow);
    p.Fill(hand, Paint::Linear({0, 20}, {0, 180}, Color::Hex(0xFFE0C2), Color::Hex(0xF2B88C)));
    p.Outline(hand, 5, Color::Hex(0x7A4A2A));
    // The cuff goes on after the hand and covers the palm's lowest 6 pixels, outline included.
    p.Fill(cuff, Palette::ButtonBlue);
    p.Outline(cuff, 5, ArtKit::Shade(Palette::ButtonBlue, -0.5f));
}

void ArrowAlert(PixelPainter& p, bool right) {
    std::vector<Vector2> points{{12, 40}, {70, 40}, {70, 12}, {124, 64}, {70, 116}, {70, 88}, {12, 88}};
    // Mirrors the points across the 136-pixel canvas: the tip moves from x = 124 to 12, and the
    // tail from 12 to 124, so the margins stay equal.
    if (!right)
        for (Vector2& q : points) q.x = 136 - q.x;
    Shape arrow = Shape::Polygon(points).Grow(2);
    p.Shadow(arrow, {0, 4}, 4, Palette::Shadow);
    p.Fill(arrow, Paint::Linear({0, 12}, {0, 116}, ArtKit::Shade(Palette::Gold, 0.35f), Palette::GoldDark));
    p.Outline(arrow, 4, ArtKit::Shade(Palette::GoldDark, -0.5f));
}

Shape Chevron(bool right) {
    Shape s = Shape::Capsule({38, 20}, {62, 48}, 9).Union(Shape::Capsule({62, 48}, {38, 76}, 9));
    // The chevron is symmetric about y = 48, so half a turn about the canvas centre gives the same
    // result as a mirror image.
    return right ? s : s.Rotated(180, {48, 48});
}

Shape Note() {
    // The right head, stem top and beam end are each 8 pixels higher than their left counterparts,
    // which keeps the beam's slant in step with the heads.
    Shape heads = Shape::Ellipse({30, 70}, 13, 10).Union(Shape::Ellipse({68, 62}, 13, 10));
    Shape stems = Shape::RoundedRect({37, 20, 8, 52}, 3).Union(Shape::RoundedRect({75, 12, 8, 52}, 3));
    Shape beam = Shape::Polygon({{37, 20}, {83, 12}, {83, 26}, {37, 34}});
    return heads.Union(stems).Union(beam);
}

Shape StarBurst() {
    Shape core = Shape::Star({48, 48}, 40, 18, 8);
    return core.Subtract(Shape::Circle({48, 48}, 10));
}
}  // namespace

void MenuArt::Register() {
    ArtKit::Add("cog", 256, 256, Cog, ArtKit::UiPpu);
    // The borders must contain the rounded corners. At the bottom the tile ends 10 pixels above
    // the canvas edge and the corner radius is 24, which gives 34.
    ArtKit::Add("level_slot", 128, 128, [](PixelPainter& p, PixelImage&) { Tile(p, 1.f, false); }, ArtKit::UiPpu,
                {0.5f, 0.5f}, {34, 34, 34, 34});
    ArtKit::Add("level_slot_locked", 128, 128, [](PixelPainter& p, PixelImage&) { Tile(p, 0.5f, true); }, ArtKit::UiPpu,
                {0.5f, 0.5f}, {34, 34, 34, 34});
    ArtKit::Add("slot_marker", 128, 128, Marker, ArtKit::UiPpu, {0.5f, 0.5f}, {40, 40, 40, 40});
    // The side borders cover the 2-pixel margin and the 22-pixel end radius, so the round ends
    // keep their shape as the bar gets longer.
    ArtKit::Add("progress_back", 128, 48, ProgressBack, ArtKit::UiPpu, {0.5f, 0.5f}, {24, 0, 24, 0});
    ArtKit::Add("progress_fill", 128, 48, ProgressFill, ArtKit::UiPpu);
    ArtKit::Add("progress_pointer", 96, 96, Pointer, ArtKit::UiPpu);
    ArtKit::Add(
        "badge_elite", 400, 400,
        [](PixelPainter& p, PixelImage&) { TankBadge(p, Palette::Elite, Palette::EliteDark, false); }, ArtKit::UiPpu);
    ArtKit::Add(
        "badge_boss", 400, 400,
        [](PixelPainter& p, PixelImage&) { TankBadge(p, Palette::Boss, Palette::BossDark, true); }, ArtKit::UiPpu);
    ArtKit::Add("hand", 160, 220, Hand, ArtKit::UiPpu);
    ArtKit::Add(
        "arrow_alert", 136, 128, [](PixelPainter& p, PixelImage&) { ArrowAlert(p, true); }, ArtKit::UiPpu);
    ArtKit::Add(
        "arrow_alert_left", 136, 128, [](PixelPainter& p, PixelImage&) { ArrowAlert(p, false); }, ArtKit::UiPpu);
    // The same gear at icon size: an outer radius of 40 leaves 8 pixels clear on each side of the
    // 96-pixel canvas for the shadow.
    IconArt::Add("icon_settings", [] { return Gear({48, 48}, 40, 29, 12, 8); });
    IconArt::Add("icon_arrow_left", [] { return Chevron(false); });
    IconArt::Add("icon_arrow_right", [] { return Chevron(true); });
    IconArt::Add("icon_close", [] {
        return Shape::Capsule({24, 24}, {72, 72}, 9).Union(Shape::Capsule({24, 72}, {72, 24}, 9));
    });
    IconArt::Add("icon_music", Note);
    IconArt::Add("icon_effects", StarBurst);
    IconArt::Add("icon_star", [] { return Shape::Star({48, 50}, 40, 18, 5); });
}
