/*
 * Paints the arena's pictures in code and hands them to ArtKit under fixed names.
 * ArenaArt::Register pairs a name and a pixel size with a painter, whose coordinates are pixels of
 * that size, so the two have to change together. Painters work from back to front: shadow or glow,
 * body, details, then usually the outline, and reordering the calls would hide parts. Bullets,
 * orbs, switches and pickups share a painter that takes a colour, a state or a glyph.
 */
#include "content/art/arena_art.hpp"

#include <cmath>

#include "content/art/art_kit.hpp"
#include "content/art/palette.hpp"

namespace {

// Square corners and a fill over the full 128 pixels let tiles sit side by side without gaps,
// their border lines forming a grid.
void Floor(PixelPainter& p, PixelImage&) {
    p.Fill(Shape::RoundedRect({0, 0, 128, 128}, 0), Palette::Floor);
    p.Stroke(Shape::RoundedRect({0, 0, 128, 128}, 0), 3, Palette::FloorLine);
    p.Fill(Shape::Circle({64, 64}, 3), Palette::FloorLine);
}

// The rounded corners end within 16 pixels of the picture's edges (the inner line starts at 12 and
// has radius 4), inside the 18 that Register passes for this picture.
void Wall(PixelPainter& p, PixelImage&) {
    Shape block = Shape::RoundedRect({2, 2, 60, 60}, 10);
    p.Fill(block, Palette::StoneDark);
    // The face spans y 3 to 56 on a block spanning 2 to 62, so 1 dark pixel shows above it and 6
    // below, which gives the block its thickness.
    Shape face = Shape::RoundedRect({4, 3, 56, 53}, 9);
    p.Fill(face, Paint::Linear({0, 3}, {0, 56}, Palette::StoneLight, Palette::Stone));
    p.Stroke(Shape::RoundedRect({12, 11, 40, 37}, 4), 2, ArtKit::WithAlpha(Palette::StoneDark, 0.35f));
    ArtKit::Gloss(p, face, 3, 20, 0.3f);
    p.Outline(block, 2.5f, Palette::Ink);
}

// A round steel pillar seen from above, 0.4 units across at scale 1.
void Pillar(PixelPainter& p, PixelImage&) {
    Shape rim = Shape::Circle({64, 64}, 61);
    p.Fill(rim, Palette::StoneDark);
    // Sits 3 pixels higher than the rim and is 6 smaller in radius, leaving 3 dark pixels at the
    // top and 9 at the bottom.
    Shape face = Shape::Circle({64, 61}, 55);
    p.Fill(face, Paint::Radial({52, 48}, 70, Palette::StoneLight, Palette::Stone));
    p.Stroke(Shape::Circle({64, 61}, 34), 3, ArtKit::WithAlpha(Palette::StoneDark, 0.35f));
    ArtKit::Gloss(p, face, 10, 36, 0.3f);
    p.Outline(rim, 3, Palette::Ink);
}

void Crate(PixelPainter& p, PixelImage&) {
    Shape box = Shape::RoundedRect({10, 10, 108, 108}, 10);
    p.Shadow(box, {0, 5}, 6, Palette::Shadow);
    p.Fill(box, Palette::WoodDark);
    Shape inner = Shape::RoundedRect({22, 22, 84, 84}, 4);
    // Planks run across the inner panel; a diagonal brace holds them.
    p.Fill(inner, Paint::Linear({0, 22}, {0, 106}, Palette::WoodLight, Palette::Wood));
    // Lines at y = 43, 64 and 85 cut the 84-pixel panel into four planks of 21.
    for (int i = 1; i < 4; ++i) {
        float y = 22 + i * 21.f;
        p.Fill(Shape::Capsule({24, y}, {104, y}, 1.2f), ArtKit::WithAlpha(Palette::WoodDark, 0.8f));
    }
    p.Fill(Shape::Capsule({28, 100}, {100, 28}, 7), Palette::Wood);
    p.Outline(Shape::Capsule({28, 100}, {100, 28}, 7), 2, Palette::WoodDark);
    // Drawn after the brace, whose round ends reach 1 pixel past the panel (28 - 7 = 21 against an
    // edge at 22), so the panel's outline covers the overrun.
    p.Outline(inner, 2.5f, ArtKit::Shade(Palette::WoodDark, -0.3f));
    // Nails sit in the middle of the 12-pixel frame: 16 is halfway between the box edge at 10 and
    // the panel edge at 22.
    for (Vector2 n : {Vector2{16, 16}, Vector2{112, 16}, Vector2{16, 112}, Vector2{112, 112}})
        p.Fill(Shape::Circle(n, 3), Palette::StoneLight);
    ArtKit::Gloss(p, box, 10, 40, 0.2f);
    p.Outline(box, 3, ArtKit::Shade(Palette::WoodDark, -0.45f));
}

// Five loose triangles, each widened by 2 pixels. A piece is finished, shadow to outline, before
// the next one starts.
void CrateDebris(PixelPainter& p, PixelImage&) {
    const Vector2 pieces[][3] = {{{20, 30}, {50, 22}, {40, 48}},
                                 {{80, 20}, {108, 34}, {86, 46}},
                                 {{24, 86}, {46, 70}, {52, 100}},
                                 {{78, 84}, {110, 92}, {92, 108}},
                                 {{56, 56}, {72, 52}, {66, 74}}};
    for (const auto& tri : pieces) {
        Shape s = Shape::Polygon({tri[0], tri[1], tri[2]}).Grow(2);
        p.Shadow(s, {0, 3}, 3, Palette::Shadow);
        p.Fill(s, Palette::Wood);
        p.Outline(s, 2, Palette::WoodDark);
    }
}

// The body is centred on (16, 17), the middle of the 32 by 34 picture. The bright core stops at y
// = 20 while the body's axis runs on to 24, so the light gathers towards the low-y end.
void Bullet(PixelPainter& p, Color c) {
    Shape body = Shape::Capsule({16, 10}, {16, 24}, 5.5f);
    p.Glow(body, 6, ArtKit::WithAlpha(c, 0.55f));
    p.Fill(body, c);
    p.Fill(Shape::Capsule({16, 11}, {16, 20}, 2.5f), ArtKit::Shade(c, 0.7f));
    p.Outline(body, 1.5f, ArtKit::Shade(c, -0.45f));
}

// The white glyph of each pickup, centred on (48, 48) in a 96-pixel badge.
void BoltGlyph(PixelPainter& p) {
    Shape bolt = Shape::Polygon({{54, 18}, {30, 52}, {46, 52}, {40, 78}, {66, 42}, {50, 42}});
    p.Fill(bolt, Palette::White);
    p.Outline(bolt, 2, ArtKit::Shade(Palette::Boost, -0.4f));
}

void CrossGlyph(PixelPainter& p) {
    Shape cross = Shape::RoundedRect({40, 24, 16, 48}, 4).Union(Shape::RoundedRect({24, 40, 48, 16}, 4));
    p.Fill(cross, Palette::White);
}

// The top tip rises 0.08 h above c.y - h/2, so the shape is not centred on c. With c = (48, 50)
// and h = 50 it runs from y = 21 to 75 before growing, which puts its middle at 48, the badge's
// centre.
Shape ShieldShape(Vector2 c, float h) {
    float w = h * 0.8f;
    return Shape::Polygon({{c.x - w / 2, c.y - h / 2},
                           {c.x, c.y - h / 2 - h * 0.08f},
                           {c.x + w / 2, c.y - h / 2},
                           {c.x + w / 2, c.y + h * 0.05f},
                           {c.x, c.y + h / 2},
                           {c.x - w / 2, c.y + h * 0.05f}})
        .Grow(2);
}

void ShieldGlyph(PixelPainter& p) {
    p.Fill(ShieldShape({48, 50}, 50), Palette::White);
    // Tints one half of the shield, split at x = 48, to suggest a ridge down the middle.
    p.Fill(ShieldShape({48, 50}, 50).Intersect(Shape([](Vector2 q) { return q.x - 48; })),
           ArtKit::WithAlpha(Palette::ShieldBlue, 0.35f));
}

// Turning about (48, 82) puts the near ends 36 pixels from the pivot. Neighbours are 34 degrees
// apart, so those ends are about 21 pixels from each other, more than the 13-pixel width of a
// shot, and the three stay separate.
void TripleGlyph(PixelPainter& p) {
    // Three shots fanning out from one point below the badge's centre.
    for (float a : {-34.f, 0.f, 34.f})
        p.Fill(Shape::Capsule({48, 20}, {48, 46}, 6.5f).Rotated(a, {48, 82}), Palette::White);
}

void BounceGlyph(PixelPainter& p) {
    Vector2 pts[] = {{22, 66}, {38, 34}, {56, 62}, {72, 30}};
    // Four points give three segments; neighbours share a point, and their round ends close the
    // corner between them.
    for (int i = 0; i < 3; ++i) p.Fill(Shape::Capsule(pts[i], pts[i + 1], 4.5f), Palette::White);
    p.Fill(Shape::Polygon({{64, 26}, {80, 22}, {78, 40}}).Grow(1.5f), Palette::White);
}

void BombGlyph(PixelPainter& p) {
    p.Fill(Shape::Circle({46, 54}, 20), Palette::Ink);
    p.Fill(Shape::Circle({40, 48}, 6), ArtKit::WithAlpha(Palette::White, 0.5f));
    // Rotated about its own centre, (56, 33), so the neck tilts without shifting.
    p.Fill(Shape::RoundedRect({50, 28, 12, 10}, 2).Rotated(40, {56, 33}), Palette::Ink);
    p.Fill(Shape::Capsule({60, 30}, {66, 22}, 2), Palette::Cream);
    p.Glow(Shape::Circle({68, 20}, 3), 6, ArtKit::WithAlpha(Palette::Alert, 0.8f));
    p.Fill(Shape::Star({68, 20}, 7, 3, 5), Palette::Alert);
}

// The badge goes down first, since it would otherwise cover the glyph. Colour and glyph are
// captured by value, so the painter does not depend on this call's locals.
void Pickup(const char* name, Color face, void (*glyph)(PixelPainter&)) {
    ArtKit::Add(
        name, 96, 96,
        [face, glyph](PixelPainter& p, PixelImage&) {
            ArtKit::Badge(p, {48, 48}, 42, face);
            glyph(p);
        },
        ArtKit::WorldPpu);
}

void ShieldBubble(PixelPainter& p, PixelImage&) {
    Vector2 c{96, 96};
    // Opacity climbs from 0.05 at the centre to 0.18 at radius 67.5 and 0.45 at the rim, so
    // whatever lies beneath stays visible through the middle.
    p.Fill(Shape::Circle(c, 90), Paint::Radial(c, 90,
                                               {{0, ArtKit::WithAlpha(Palette::ShieldBlue, 0.05f)},
                                                {0.75f, ArtKit::WithAlpha(Palette::ShieldBlue, 0.18f)},
                                                {1, ArtKit::WithAlpha(Palette::ShieldBlue, 0.45f)}}));
    p.Stroke(Shape::Circle(c, 88), 4, ArtKit::WithAlpha(ArtKit::Shade(Palette::ShieldBlue, 0.5f), 0.9f));
    p.Fill(Shape::Ellipse({70, 52}, 26, 12).Rotated(-35, {70, 52}), ArtKit::WithAlpha(Palette::White, 0.35f));
}

void BombBlast(PixelPainter& p, PixelImage&) {
    Vector2 c{128, 128};
    // The last stop has zero alpha, so the disc fades out at radius 124 instead of ending in a
    // hard edge; the stroke at 118 marks the ring.
    p.Fill(Shape::Circle(c, 124), Paint::Radial(c, 124,
                                                {{0, ArtKit::WithAlpha(Palette::Cream, 0.9f)},
                                                 {0.45f, ArtKit::WithAlpha(Palette::Alert, 0.75f)},
                                                 {0.8f, ArtKit::WithAlpha(Palette::Boost, 0.45f)},
                                                 {1, ArtKit::WithAlpha(Palette::Laser, 0)}}));
    p.Stroke(Shape::Circle(c, 118), 5, ArtKit::WithAlpha(Palette::Cream, 0.6f));
}

// Discs of radius 22, 19 and 13 are stacked from large to small, leaving a 3-pixel dark ring and a
// 6-pixel stone ring around the glowing core.
void Orb(PixelPainter& p, Color glow) {
    Vector2 c{40, 40};
    p.Shadow(Shape::Circle(c, 22), {0, 3}, 4, Palette::Shadow);
    p.Glow(Shape::Circle(c, 20), 16, ArtKit::WithAlpha(glow, 0.6f));
    p.Fill(Shape::Circle(c, 22), Palette::StoneDark);
    p.Fill(Shape::Circle(c, 19), Palette::Stone);
    p.Fill(Shape::Circle(c, 13),
           Paint::Radial(c, 13, {{0, Palette::White}, {0.5f, ArtKit::Shade(glow, 0.4f)}, {1, glow}}));
    p.Outline(Shape::Circle(c, 22), 2, Palette::Ink);
}

// Writes pixels directly, because the colour depends on the row alone. All columns are equal, so
// stretching the picture along its length does not change its look.
void Beam(PixelPainter&, PixelImage& img) {
    // Across the beam (down the picture): clear edge, coloured glow, white-hot core.
    for (int y = 0; y < img.height(); ++y) {
        // The half pixel samples row centres and keeps the beam symmetric: at height 32, rows 15
        // and 16 both give 0.03, and rows 0 and 31 both give 0.97.
        float d = std::fabs((y + 0.5f) / img.height() - 0.5f) * 2;  // 0 at the core, 1 at the edge
        // At height 32 the core takes rows 12 to 19. Outside it the laser colour fades to the same
        // colour at zero alpha, so the hue holds while the edge clears.
        Color c = d < 0.25f ? Color::Lerp(Palette::White, ArtKit::Shade(Palette::Laser, 0.5f), d / 0.25f)
                            : Color::Lerp(Palette::Laser, ArtKit::WithAlpha(Palette::Laser, 0), (d - 0.25f) / 0.75f);
        for (int x = 0; x < img.width(); ++x) img.Set(x, y, c);
    }
}

void LaserHit(PixelPainter& p, PixelImage&) {
    Vector2 c{32, 32};
    p.Glow(Shape::Circle(c, 8), 20, ArtKit::WithAlpha(Palette::Laser, 0.7f));
    p.Fill(Shape::Star(c, 26, 7, 6), ArtKit::WithAlpha(ArtKit::Shade(Palette::Laser, 0.5f), 0.9f));
    p.Fill(Shape::Circle(c, 8), Palette::White);
}

// Both states share the same plate, so swapping the two pictures changes nothing but the lamp.
void Switch(PixelPainter& p, bool on) {
    Vector2 c{48, 48};
    Shape plate = Shape::RoundedRect({8, 8, 80, 80}, 16);
    p.Shadow(plate, {0, 3}, 4, Palette::Shadow);
    p.Fill(plate, Palette::StoneDark);
    p.Fill(Shape::RoundedRect({12, 11, 72, 72}, 13),
           Paint::Linear({0, 11}, {0, 83}, Palette::StoneLight, Palette::Stone));
    Color lamp = on ? Palette::Laser : Palette::StoneDark;
    // Painted before the dark socket, which covers its middle and leaves the light spilling around
    // it.
    if (on) p.Glow(Shape::Circle(c, 22), 12, ArtKit::WithAlpha(Palette::Laser, 0.6f));
    p.Fill(Shape::Circle(c, 24), Palette::Ink);
    p.Fill(Shape::Circle(c, 20), Paint::Radial({44, 42}, 24, ArtKit::Shade(lamp, 0.45f), lamp));
    p.Outline(plate, 2, Palette::Ink);
}
}  // namespace

// The names are the keys the pictures are registered under, so renaming one means changing its
// users too. The lambdas fit painters with an extra argument to the two-parameter form ArtKit::Add
// is given.
void ArenaArt::Register() {
    ArtKit::Add("floor", 128, 128, Floor, ArtKit::WorldPpu);
    ArtKit::Add("wall", 64, 64, Wall, ArtKit::WorldPpu, {0.5f, 0.5f}, {18, 18, 18, 18});
    ArtKit::Add("crate", 128, 128, Crate, ArtKit::WorldPpu);
    ArtKit::Add("pillar", 128, 128, Pillar, ArtKit::WorldPpu);
    ArtKit::Add("crate_debris", 128, 128, CrateDebris, ArtKit::WorldPpu);
    ArtKit::Add(
        "bullet_player", 32, 34, [](PixelPainter& p, PixelImage&) { Bullet(p, Palette::PlayerShot); },
        ArtKit::WorldPpu);
    ArtKit::Add(
        "bullet_enemy", 32, 34, [](PixelPainter& p, PixelImage&) { Bullet(p, Palette::EnemyShot); }, ArtKit::WorldPpu);
    Pickup("pickup_boost", Palette::Boost, BoltGlyph);
    Pickup("pickup_heal", Palette::Heal, CrossGlyph);
    Pickup("pickup_shield", Palette::ShieldBlue, ShieldGlyph);
    Pickup("pickup_triple", Palette::Triple, TripleGlyph);
    Pickup("pickup_bounce", Palette::Bounce, BounceGlyph);
    Pickup("pickup_bomb", Palette::Alert, BombGlyph);
    ArtKit::Add("shield_bubble", 192, 192, ShieldBubble, ArtKit::WorldPpu);
    ArtKit::Add("bomb_blast", 256, 256, BombBlast, ArtKit::WorldPpu);
    ArtKit::Add(
        "laser_orb", 80, 80, [](PixelPainter& p, PixelImage&) { Orb(p, Palette::Laser); }, ArtKit::WorldPpu);
    ArtKit::Add(
        "laser_orb_alert", 80, 80, [](PixelPainter& p, PixelImage&) { Orb(p, Palette::Alert); }, ArtKit::WorldPpu);
    ArtKit::Add("laser_beam", 32, 32, Beam, ArtKit::WorldPpu);
    ArtKit::Add("laser_hit", 64, 64, LaserHit, ArtKit::WorldPpu);
    ArtKit::Add(
        "switch_off", 96, 96, [](PixelPainter& p, PixelImage&) { Switch(p, false); }, ArtKit::WorldPpu);
    ArtKit::Add(
        "switch_on", 96, 96, [](PixelPainter& p, PixelImage&) { Switch(p, true); }, ArtKit::WorldPpu);
}
