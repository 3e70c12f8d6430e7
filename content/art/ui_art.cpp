/*
 * Draws the interface pictures and registers them with ArtKit under the names the screens use. The
 * painters work in fixed canvas pixels, so the coordinates in a painter, the canvas size and the
 * slice borders given in Register must be changed together. Most painters lay down a shadow, then
 * the fill, the gloss and the outline, since later strokes cover earlier ones. Where pictures
 * differ only in colour or a flag, a small lambda passes the choice to a shared painter.
 */
#include "content/art/ui_art.hpp"

#include "content/art/art_kit.hpp"
#include "content/art/palette.hpp"

namespace {

// Drawn for a 96-pixel square. The dark base reaches down to y = 92 and the face only to 82, so a
// 10-pixel lip shows below and makes the button look raised.
void Button(PixelPainter& p, Color c) {
    Shape base = Shape::RoundedRect({4, 8, 88, 84}, 22);
    Shape face = Shape::RoundedRect({4, 4, 88, 78}, 22);
    p.Shadow(base, {0, 3}, 4, Palette::Shadow);
    p.Fill(base, ArtKit::Shade(c, -0.4f));
    p.Fill(face, Paint::Linear({0, 4}, {0, 82}, ArtKit::Shade(c, 0.2f), ArtKit::Shade(c, -0.08f)));
    ArtKit::Gloss(p, face.Grow(-4), 8, 40, 0.3f);
    // Outlining the union draws one rim round both parts, with no line between face and lip.
    p.Outline(base.Union(face), 2.5f, ArtKit::Shade(c, -0.6f));
}

// The same build from two circles whose centres are 6 pixels apart, which gives a 6-pixel lip; the
// canvas is 132 high to make room for it.
void RoundButton(PixelPainter& p, Color c) {
    Shape base = Shape::Circle({64, 68}, 58);
    Shape face = Shape::Circle({64, 62}, 58);
    p.Shadow(base, {0, 3}, 4, Palette::Shadow);
    p.Fill(base, ArtKit::Shade(c, -0.4f));
    p.Fill(face, Paint::Linear({0, 4}, {0, 120}, ArtKit::Shade(c, 0.2f), ArtKit::Shade(c, -0.08f)));
    ArtKit::Gloss(p, face.Grow(-5), 8, 60, 0.3f);
    p.Outline(base.Union(face), 3, ArtKit::Shade(c, -0.6f));
}

void Panel(PixelPainter& p, Color face, Color edge) {
    Shape box = Shape::RoundedRect({6, 6, 116, 116}, 26);
    p.Shadow(box, {0, 5}, 6, Palette::Shadow);
    p.Fill(box, Paint::Linear({0, 6}, {0, 122}, ArtKit::Shade(face, 0.06f), ArtKit::Shade(face, -0.06f)));
    p.Stroke(box.Grow(-7), 2, ArtKit::WithAlpha(edge, 0.5f));
    p.Outline(box, 4, edge);
}

// The band is 52 high and starts at y = 6, which leaves 6 pixels below it on the 64-pixel canvas
// for the shadow.
void Ribbon(PixelPainter& p, PixelImage&) {
    Shape band = Shape::RoundedRect({4, 6, 120, 52}, 14);
    p.Shadow(band, {0, 4}, 4, Palette::Shadow);
    p.Fill(band, Paint::Linear({0, 6}, {0, 58}, ArtKit::Shade(Palette::ButtonOrange, 0.25f), Palette::ButtonOrange));
    ArtKit::Gloss(p, band, 6, 28, 0.3f);
    p.Outline(band, 3, ArtKit::Shade(Palette::ButtonOrange, -0.5f));
}

// Both states use the same shape and outline width, so a filled star covers an empty one exactly.
void Star(PixelPainter& p, bool filled) {
    Shape star = Shape::Star({64, 68}, 58, 26, 5).Grow(3);
    p.Shadow(star, {0, 4}, 5, Palette::Shadow);
    if (filled) {
        p.Fill(star, Paint::Linear({0, 10}, {0, 124}, ArtKit::Shade(Palette::Gold, 0.35f), Palette::GoldDark));
        ArtKit::Gloss(p, star.Grow(-6), 10, 64, 0.4f);
        p.Outline(star, 4, ArtKit::Shade(Palette::GoldDark, -0.4f));
    } else {
        // The empty star is translucent, so the background shows through it.
        p.Fill(star, ArtKit::WithAlpha(Palette::Ink, 0.55f));
        p.Outline(star, 4, ArtKit::WithAlpha(Palette::StoneLight, 0.8f));
    }
}

// White with a black rim, so it stands out on tanks of every colour and on the floor alike.
void AimMarker(PixelPainter& p, PixelImage&) {
    Vector2 c{80, 80};
    Shape ring = Shape::Ring(c, 60, 10);
    Shape marks = ring.Union(Shape::Circle(c, 7));
    // One tick at the top, turned in quarter steps about the centre; it crosses the ring.
    for (int i = 0; i < 4; ++i) marks = marks.Union(Shape::Capsule({80, 12}, {80, 34}, 5).Rotated(90.f * i, c));
    // The grown copy goes underneath and leaves a 7-pixel rim. A tick starts at y = 12 with radius
    // 5, so its rim reaches y = 0, the very edge of the canvas; anything longer would be cut off.
    p.Fill(marks.Grow(7), Palette::Ink);
    p.Fill(marks, Palette::White);
}

void StickBase(PixelPainter& p, PixelImage&) {
    Vector2 c{128, 128};
    // Darkest at the rim and fainter in the middle, so the play field stays visible under the
    // stick.
    p.Fill(Shape::Circle(c, 122), Paint::Radial(c, 122, {{0, {0, 0, 0, 0.15f}}, {1, {0, 0, 0, 0.35f}}}));
    p.Stroke(Shape::Circle(c, 118), 6, Color{1, 1, 1, 0.55f});
    for (int i = 0; i < 4; ++i) {
        // An arrowhead pointing outwards at the top, then turned to the other three directions.
        Shape arrow = Shape::Polygon({{128, 28}, {146, 50}, {110, 50}}).Grow(2).Rotated(90.f * i, c);
        p.Fill(arrow, Color{1, 1, 1, 0.6f});
    }
}

void StickKnob(PixelPainter& p, PixelImage&) {
    Vector2 c{64, 64};
    p.Shadow(Shape::Circle(c, 54), {0, 5}, 6, Palette::Shadow);
    // The gradient centre is set up and left of the knob's own centre, which makes the flat disc
    // look domed.
    p.Fill(Shape::Circle(c, 56), Paint::Radial({54, 50}, 70, {{0, Palette::White}, {1, Color::Hex(0xC9D3D9)}}));
    p.Stroke(Shape::Circle(c, 40), 3, Color{0, 0, 0, 0.12f});
    p.Outline(Shape::Circle(c, 56), 3, Color::Hex(0x8A979F));
}

void FireButton(PixelPainter& p, PixelImage&) {
    Vector2 c{96, 96};
    // The badge is the background, so it must be painted before the white sight. The ticks run
    // from 58 to 34 pixels from the centre and so cross the ring at 36.
    ArtKit::Badge(p, c, 88, Palette::ButtonRed);
    p.Stroke(Shape::Circle(c, 36), 9, Palette::White);
    for (int i = 0; i < 4; ++i) p.Fill(Shape::Capsule({96, 38}, {96, 62}, 5).Rotated(90.f * i, c), Palette::White);
    p.Fill(Shape::Circle(c, 8), Palette::White);
}

void HealthBack(PixelPainter& p, PixelImage&) {
    // The corner radius is half the height, which makes the ends full half-circles.
    Shape bar = Shape::RoundedRect({1, 1, 126, 22}, 11);
    p.Fill(bar, ArtKit::WithAlpha(Palette::Ink, 0.85f));
    p.Outline(bar, 2, Palette::Ink);
}

// Inset 2 pixels further than the back on all sides, so the back shows as a frame when the two are
// laid over each other. The shading shape is negative, and so inside, below y = 13, about the
// middle of the bar.
void HealthFill(PixelPainter& p, bool shaded) {
    Shape bar = Shape::RoundedRect({3, 3, 122, 18}, 9);
    p.Fill(bar, Palette::White);
    // A slightly darker lower half gives the tinted fill some depth.
    if (shaded) p.Fill(bar.Intersect(Shape([](Vector2 q) { return 13 - q.y; })), Color::Hex(0xD6D6D6));
}
}  // namespace

void UiArt::Register() {
    const std::pair<const char*, Color> buttons[] = {{"green", Palette::ButtonGreen},
                                                     {"blue", Palette::ButtonBlue},
                                                     {"orange", Palette::ButtonOrange},
                                                     {"red", Palette::ButtonRed},
                                                     {"gray", Palette::ButtonGray}};
    for (auto [name, colour] : buttons) {
        // A plain copy for the lambdas to capture by value, so the painter keeps its own colour
        // and captures no structured binding.
        Color c = colour;
        // The side borders of 30 take in the rounded corners, which end 4 + 22 = 26 pixels in, so
        // only the straight middle stretches.
        ArtKit::Add(std::string("button_") + name, 96, 96, [c](PixelPainter& p, PixelImage&) { Button(p, c); },
                    ArtKit::UiPpu, {0.5f, 0.5f}, {30, 28, 30, 32});
        // Grey gets no round version. The test is on the colour, not on the name.
        if (c != Palette::ButtonGray)
            ArtKit::Add(
                std::string("button_round_") + name, 128, 132, [c](PixelPainter& p, PixelImage&) { RoundButton(p, c); },
                ArtKit::UiPpu);
    }
    // The corners end at 6 + 26 = 32 pixels, inside the border of 40; the middle 48 pixels
    // stretch.
    ArtKit::Add("panel", 128, 128, [](PixelPainter& p, PixelImage&) { Panel(p, Palette::Panel, Palette::PanelEdge); },
                ArtKit::UiPpu, {0.5f, 0.5f}, {40, 40, 40, 40});
    ArtKit::Add("panel_light", 128, 128,
                [](PixelPainter& p, PixelImage&) { Panel(p, Palette::PanelLight, Color::Hex(0xC9BFA5)); },
                ArtKit::UiPpu, {0.5f, 0.5f}, {40, 40, 40, 40});
    ArtKit::Add("ribbon", 128, 64, Ribbon, ArtKit::UiPpu, {0.5f, 0.5f}, {24, 20, 24, 24});
    // White right up to the canvas edge, with a corner radius of 16 inside borders of 20.
    ArtKit::Add("rounded", 64, 64,
                [](PixelPainter& p, PixelImage&) {
                    p.Fill(Shape::RoundedRect({0, 0, 64, 64}, 16), Palette::White);
                },
                ArtKit::UiPpu, {0.5f, 0.5f}, {20, 20, 20, 20});
    ArtKit::Add(
        "star_filled", 128, 128, [](PixelPainter& p, PixelImage&) { Star(p, true); }, ArtKit::UiPpu);
    ArtKit::Add(
        "star_empty", 128, 128, [](PixelPainter& p, PixelImage&) { Star(p, false); }, ArtKit::UiPpu);
    // The one picture here registered at the world's scale, because it lies among the tanks and
    // not on a screen.
    ArtKit::Add("aim_marker", 160, 160, AimMarker, ArtKit::WorldPpu);
    ArtKit::Add("stick_base", 256, 256, StickBase, ArtKit::UiPpu);
    ArtKit::Add("stick_knob", 128, 128, StickKnob, ArtKit::UiPpu);
    ArtKit::Add("fire_button", 192, 192, FireButton, ArtKit::UiPpu);
    // Only the ends are kept: 1 + 11 = 12 pixels hold the half-circle, and the bar does not
    // stretch in height.
    ArtKit::Add("healthbar_back", 128, 24, HealthBack, ArtKit::UiPpu, {0.5f, 0.5f}, {12, 0, 12, 0});
    ArtKit::Add(
        "healthbar_fill", 128, 24, [](PixelPainter& p, PixelImage&) { HealthFill(p, true); }, ArtKit::UiPpu);
    // The trail is the same bar without the darker half.
    ArtKit::Add(
        "healthbar_trail", 128, 24, [](PixelPainter& p, PixelImage&) { HealthFill(p, false); }, ArtKit::UiPpu);
    // Replaces the whole image without using the painter, so even the border pixels are solid
    // white.
    ArtKit::Add(
        "white", 8, 8, [](PixelPainter&, PixelImage& img) { img = PixelImage(8, 8, Color::white()); }, ArtKit::UiPpu);
    ArtKit::Add(
        "circle", 128, 128,
        [](PixelPainter& p, PixelImage&) {
            // Radius 63 on a half-width of 64 leaves a pixel around the circle for a smooth edge.
            p.Fill(Shape::Circle({64, 64}, 63), Palette::White);
        },
        ArtKit::UiPpu);
    ArtKit::Add(
        "soft_circle", 128, 128,
        [](PixelPainter& p, PixelImage&) {
            // The outer colour is white with zero alpha, so the fade changes only the opacity and
            // does not turn grey on the way.
            p.Fill(Shape::Circle({64, 64}, 63), Paint::Radial({64, 64}, 63, Palette::White, {1, 1, 1, 0}));
        },
        ArtKit::UiPpu);
}
