/*
 * Draws the tanks from a table of looks, two pictures per row: a body, and a barrel with its
 * turret. Register walks the table and hands ArtKit a painter for each picture, and the painters
 * take their sizes, colours and extras from the row. Measures are written for a 128-pixel canvas
 * and multiplied by k, so the boss at 160 pixels is scaled by 1.25. Painting goes from back to
 * front, so the order of the calls decides what covers what.
 */
#include "content/art/tank_art.hpp"

#include <cmath>
#include <string>

#include "content/art/art_kit.hpp"
#include "content/art/palette.hpp"

namespace {
// One row of the table. Rows are filled by position, so a new or moved field must be matched in
// all of them.
struct TankLook {
    const char* kind;
    int size;  // canvas pixels
    Color main, dark, light;
    // At 0.56 on a 128-pixel canvas the hull is about 72 pixels wide.
    float hullWidth;  // share of the canvas
    int barrels;      // 1, 2 or 3
    // Share of the way from the canvas centre to 3 scaled pixels short of the top edge; at 1.00 on
    // 128 pixels that is 61 pixels, which puts the tip at y = 3.
    float barrelLength;
    bool skirts;  // armour plates over the tracks
    bool goldTrim;
    bool spikes;
};

// The kind becomes part of the picture names, so renaming one here changes the names that other
// code must ask for.
const TankLook Looks[] = {
    {"player1", 128, Palette::Player, Palette::PlayerDark, Palette::PlayerLight, 0.56f, 1, 0.88f, false, false, false},
    {"player2", 128, Palette::Player, Palette::PlayerDark, Palette::PlayerLight, 0.58f, 1, 1.00f, true, false, false},
    {"player3", 128, Palette::Player, Palette::PlayerDark, Palette::PlayerLight, 0.60f, 2, 1.00f, true, true, false},
    {"enemy", 128, Palette::Enemy, Palette::EnemyDark, Palette::EnemyLight, 0.56f, 1, 0.88f, false, false, false},
    {"elite", 128, Palette::Elite, Palette::EliteDark, Palette::EliteLight, 0.58f, 2, 0.95f, true, false, false},
    {"boss", 160, Palette::Boss, Palette::BossDark, Palette::BossLight, 0.62f, 3, 0.95f, true, true, true},
    {"minion", 96, Palette::Minion, Palette::MinionDark, Palette::MinionLight, 0.54f, 1, 0.80f, false, false, false},
};

// Horizontal tread lines every `pitch` pixels, each `width` thick.
Shape Treads(float pitch, float width) {
    // The function is negative inside a line and positive outside. With pitch 8 and width 3, y = 4
    // gives -1.5 and y = 0 gives 2.5, so a line covers y from 2.5 to 5.5 and repeats every 8
    // pixels.
    return Shape([=](Vector2 q) {
        float m = std::fmod(q.y, pitch);
        // fmod keeps the sign of its input, so y = -1 would give -1; adding the pitch makes it 7
        // and keeps the pattern unbroken across zero.
        if (m < 0) m += pitch;
        return std::fabs(m - pitch * 0.5f) - width * 0.5f;
    });
}

void PaintBody(PixelPainter& p, const TankLook& t) {
    float s = float(t.size), k = s / 128.f;
    float trackW = 24 * k, trackH = 112 * k, top = (s - trackH) * 0.5f;
    float hullW = s * t.hullWidth, hullH = 96 * k;
    // The tracks lie partly under the hull: a little over half of the width sticks out and the
    // rest is hidden. The right track uses 0.45 where the left uses 0.55 because its x is also a
    // left edge, which makes the pair symmetrical.
    Rect left{(s - hullW) * 0.5f - trackW * 0.55f, top, trackW, trackH};
    Rect right{(s + hullW) * 0.5f - trackW * 0.45f, top, trackW, trackH};
    Rect hull{(s - hullW) * 0.5f, (s - hullH) * 0.5f, hullW, hullH};
    Shape tracks = Shape::RoundedRect(left, 7 * k).Union(Shape::RoundedRect(right, 7 * k));
    Shape hullShape = Shape::RoundedRect(hull, 14 * k);
    // One shadow for the joined outline; separate translucent shadows would darken where tracks
    // and hull overlap.
    p.Shadow(tracks.Union(hullShape), {0, 4 * k}, 6 * k, Palette::Shadow);

    p.Fill(tracks, Palette::Track);
    // Shrinking the tracks by 3 first keeps the tread lines clear of the rim.
    p.Fill(tracks.Grow(-3 * k).Intersect(Treads(8 * k, 3 * k)), Palette::TrackLight);
    p.Outline(tracks, 2 * k, Palette::Ink);

    // The plates are 2 pixels wider than the track on both sides and stop 20 short of its ends.
    // They come before the hull, which covers their inner edges.
    if (t.skirts) {
        Shape skirts = Shape::RoundedRect({left.x - 2 * k, left.y + 20 * k, left.w + 4 * k, left.h - 40 * k}, 5 * k)
                           .Union(Shape::RoundedRect(
                               {right.x - 2 * k, right.y + 20 * k, right.w + 4 * k, right.h - 40 * k}, 5 * k));
        p.Fill(skirts, Paint::Linear({0, left.y}, {0, left.yMax()}, t.main, t.dark));
        p.Outline(skirts, 2.5f * k, ArtKit::Shade(t.dark, -0.3f));
    }

    p.Fill(hullShape, Paint::Linear({0, hull.y}, {0, hull.yMax()}, {{0, t.light}, {0.35f, t.main}, {1, t.dark}}));
    // A sunken deck inside the hull rim, headlights at the front and an engine grille at the back.
    Shape deck = Shape::RoundedRect({hull.x + 9 * k, hull.y + 22 * k, hull.w - 18 * k, hull.h - 40 * k}, 8 * k);
    // The gradient spans the hull, not the deck, so the deck's shading stays in step with the hull
    // around it.
    p.Fill(deck, Paint::Linear({0, hull.y}, {0, hull.yMax()}, t.main, ArtKit::Shade(t.dark, 0.1f)));
    p.Stroke(deck, 2 * k, ArtKit::WithAlpha(ArtKit::Shade(t.dark, -0.3f), 0.6f));
    ArtKit::Gloss(p, hullShape, hull.y, hull.y + hullH * 0.3f, 0.3f);
    for (float side : {-1.f, 1.f}) {
        Vector2 lamp{s * 0.5f + side * (hull.w * 0.5f - 11 * k), hull.y + 10 * k};
        // The glow goes first so that the solid lamp stays crisp on top of it.
        p.Glow(Shape::Circle(lamp, 3.5f * k), 5 * k, ArtKit::WithAlpha(Palette::Cream, 0.6f));
        p.Fill(Shape::Circle(lamp, 3.5f * k), Palette::Cream);
    }
    // The three grille lines lie 8, 13 and 18 pixels in from the back edge.
    for (int i = 0; i < 3; ++i) {
        float y = hull.yMax() - (8 + i * 5) * k;
        p.Fill(Shape::Capsule({hull.x + 18 * k, y}, {hull.xMax() - 18 * k, y}, 1.4f * k),
               ArtKit::WithAlpha(ArtKit::Shade(t.dark, -0.3f), 0.9f));
    }
    if (t.goldTrim) {
        p.Stroke(Shape::RoundedRect(hull, 14 * k).Grow(-6 * k), 3 * k, Palette::Gold);
    }
    if (t.spikes) {
        for (float side : {-1.f, 1.f}) {
            // The side factor mirrors the spike: its point reaches 10 pixels out from the hull's
            // edge and 4 ahead of its front.
            float x = s * 0.5f + side * hullW * 0.5f;
            Shape spike = Shape::Polygon(
                {{x - 7 * k, hull.y + 10 * k}, {x + side * 10 * k, hull.y - 4 * k}, {x + 7 * k, hull.y + 14 * k}});
            p.Fill(spike, Palette::Gold);
            p.Outline(spike, 1.5f * k, Palette::GoldDark);
        }
    }
    // Comes last so that the dark rim runs over the gloss and the inner ends of the spikes.
    p.Outline(hullShape, 3 * k, ArtKit::Shade(t.dark, -0.35f));
}

void PaintBarrel(PixelPainter& p, const TankLook& t) {
    float s = float(t.size), k = s / 128.f;
    Vector2 c{s * 0.5f, s * 0.5f};
    float length = (s * 0.5f - 3 * k) * t.barrelLength, bw = (t.barrels == 1 ? 15 : 12) * k;
    // Builds one barrel pointing up, then turns it about the turret centre. The tube runs 6 pixels
    // past that centre, where the turret hides its end, and its top lies inside the wider muzzle.
    auto barrel = [&](float angle, float offset, float scale) {
        float tip = c.y - length * scale;
        Shape tube = Shape::RoundedRect({c.x + offset - bw * 0.5f, tip + 6 * k, bw, c.y - tip}, 3 * k);
        Shape muzzle = Shape::RoundedRect({c.x + offset - bw * 0.75f, tip, bw * 1.5f, 11 * k}, 3 * k);
        return tube.Union(muzzle).Rotated(angle, c);
    };
    // Twin tubes are 12 wide at offsets of 8, which leaves a gap of 4, while their 18-wide muzzles
    // overlap by 2 and merge. Any count other than 1 or 2 gives the fan of three, with shorter
    // outer barrels.
    Shape barrels = t.barrels == 1   ? barrel(0, 0, 1)
                    : t.barrels == 2 ? barrel(0, -8 * k, 1).Union(barrel(0, 8 * k, 1))
                                     : barrel(0, 0, 1).Union(barrel(-16, 0, 0.8f)).Union(barrel(16, 0, 0.8f));
    float turretR = (t.barrels == 3 ? 30 : 25) * k;
    Shape turret = Shape::Circle(c, turretR);
    Color steel = ArtKit::Shade(t.dark, -0.25f);
    p.Shadow(barrels.Union(turret), {0, 5 * k}, 5 * k, Palette::Shadow);
    // A single left-to-right gradient is shared by all the barrels, light to dark.
    p.Fill(barrels,
           Paint::Linear({c.x - bw, 0}, {c.x + bw, 0}, ArtKit::Shade(steel, 0.35f), ArtKit::Shade(steel, -0.3f)));
    p.Outline(barrels, 2 * k, Palette::Ink);
    // The light sits up and to the left of the centre, and the radius of 1.5 turrets lets the dark
    // tone arrive about at the lower right rim.
    p.Fill(turret, Paint::Radial({c.x - turretR * 0.35f, c.y - turretR * 0.4f}, turretR * 1.5f,
                                 {{0, ArtKit::Shade(t.light, 0.2f)}, {0.45f, t.main}, {1, t.dark}}));
    p.Stroke(Shape::Circle(c, turretR * 0.72f), 1.5f * k, ArtKit::WithAlpha(ArtKit::Shade(t.dark, -0.3f), 0.5f));
    p.Outline(turret, 3 * k, ArtKit::Shade(t.dark, -0.45f));
    if (t.goldTrim) p.Stroke(Shape::Circle(c, turretR - 5 * k), 2.5f * k, Palette::Gold);
    // Commander's hatch towards the back.
    Shape hatch = Shape::Circle({c.x + turretR * 0.28f, c.y + turretR * 0.32f}, turretR * 0.3f);
    // The hatch centre is about 0.43 turret radii out and its own radius is 0.3, so it ends near
    // 0.73 and stays inside the rim.
    p.Fill(hatch, ArtKit::Shade(t.dark, -0.05f));
    p.Outline(hatch, 1.5f * k, ArtKit::Shade(t.dark, -0.45f));
}
}  // namespace

void TankArt::Register() {
    for (const TankLook& t : Looks) {
        std::string kind = t.kind;
        // The painters capture the row by value, so they don't depend on the loop variable. Body
        // and barrel use the same canvas size, so their centres coincide when one is laid over the
        // other.
        ArtKit::Add(
            "tank_" + kind + "_body", t.size, t.size, [t](PixelPainter& p, PixelImage&) { PaintBody(p, t); },
            ArtKit::WorldPpu);
        ArtKit::Add(
            "tank_" + kind + "_barrel", t.size, t.size, [t](PixelPainter& p, PixelImage&) { PaintBarrel(p, t); },
            ArtKit::WorldPpu);
    }
}
