/*
 * Builds icons as single shapes on a 96-pixel canvas and hands them to Glyph, which paints them in
 * one colour. Parts are joined, cut with half-planes from Side, or subtracted to leave see-through
 * holes. Add wraps the shape's builder in a painter, so the geometry is made only when the picture
 * is painted.
 */
#include "content/art/icon_art.hpp"

#include <cmath>

#include "content/art/art_kit.hpp"
#include "content/art/palette.hpp"

namespace {
// The half of the plane on the side of the line through `p` that `normal` points to.
Shape Side(Vector2 p, Vector2 normal) {
    // A unit normal makes the dot product a distance in pixels; the minus sign makes the wanted
    // side negative, which counts as inside.
    Vector2 n = normal.normalized();
    return Shape([=](Vector2 q) { return -Vector2::Dot(q - p, n); });
}

void Glyph(PixelPainter& p, const Shape& s) {
    p.Shadow(s, {0, 3}, 3, {0, 0, 0, 0.3f});
    p.Fill(s, Palette::White);
}

Shape Speaker() {
    return Shape::RoundedRect({14, 36, 18, 24}, 3)
        .Union(Shape::Polygon({{26, 36}, {48, 18}, {48, 78}, {26, 60}}).Grow(1.5f));
}

Shape Triangle(float x, float w) { return Shape::Polygon({{x, 22}, {x + w, 48}, {x, 74}}).Grow(3); }

Shape Times(Vector2 c, float r) {
    return Shape::Capsule({c.x - r, c.y - r}, {c.x + r, c.y + r}, 5)
        .Union(Shape::Capsule({c.x - r, c.y + r}, {c.x + r, c.y - r}, 5));
}

Shape One() { return Shape::Capsule({64, 24}, {64, 72}, 6).Union(Shape::Capsule({64, 24}, {52, 34}, 6)); }

// The cut through the ring runs from its left side to about (75, 44), where the diagonal stroke
// takes over, so the two join without a gap.
Shape Two() {
    // Upper bowl, a diagonal to the lower left and a flat base.
    Shape bowl = Shape::Ring({64, 38}, 13, 11).Intersect(Side({51.2f, 35.7f}, {8.8f, -24.1f}));
    return bowl.Union(Shape::Capsule({75, 44}, {52, 70}, 5.5f)).Union(Shape::Capsule({52, 70}, {80, 70}, 5.5f));
}

}  // namespace

void IconArt::Add(const char* name, std::function<Shape()> shape) {
    ArtKit::Add(
        name, 96, 96, [shape](PixelPainter& p, PixelImage&) { Glyph(p, shape()); }, ArtKit::UiPpu);
}

void IconArt::Register() {
    Add("icon_pause", [] {
        return Shape::RoundedRect({24, 20, 16, 56}, 5).Union(Shape::RoundedRect({56, 20, 16, 56}, 5));
    });
    Add("icon_sound_on", [] {
        Vector2 c{44, 48};
        Shape waves = Shape::Ring(c, 16, 7).Union(Shape::Ring(c, 30, 7));
        // The two half-planes leave a wedge opening to the right, about 50 degrees above and below
        // the horizontal, which turns the full rings into sound waves.
        waves = waves.Intersect(Side(c, {0.77f, -0.64f})).Intersect(Side(c, {0.77f, 0.64f}));
        return Speaker().Union(waves);
    });
    Add("icon_sound_off", [] { return Speaker().Union(Times({68, 48}, 10)); });
    Add("icon_speed_x1", [] { return Times({30, 54}, 10).Union(One()); });
    Add("icon_speed_x2", [] { return Times({28, 54}, 10).Union(Two()); });
    Add("icon_lock", [] {
        Shape body = Shape::RoundedRect({20, 42, 56, 40}, 8);
        // Keeps only the ring above y = 44. Its band is 9 pixels wide and meets the posts, which
        // share its left and right edges and run down into the body.
        Shape shackle = Shape::Ring({48, 40}, 17, 9).Intersect(Side({0, 44}, {0, -1}));
        Shape posts = Shape::RoundedRect({26.5f, 38, 9, 8}, 1).Union(Shape::RoundedRect({60.5f, 38, 9, 8}, 1));
        Shape keyhole = Shape::Circle({48, 58}, 6).Union(Shape::RoundedRect({45, 58, 6, 14}, 2));
        return body.Union(shackle).Union(posts).Subtract(keyhole);
    });
    Add("icon_home", [] {
        Shape roof = Shape::Polygon({{48, 14}, {84, 46}, {12, 46}}).Grow(3);
        Shape house = Shape::RoundedRect({22, 42, 52, 38}, 4);
        Shape door = Shape::RoundedRect({40, 56, 16, 26}, 3);
        return roof.Union(house).Subtract(door);
    });
    Add("icon_replay", [] {
        // Removes the ring from about 58 degrees above the right-hand horizontal round to straight
        // down. The arrow head then sits at the top of the ring, at y = 26, pointing into the gap.
        Shape arc = Shape::Ring({48, 50}, 24, 10).Subtract(Side({48, 50}, {1.6f, 1}).Intersect(Side({48, 50}, {1, 0})));
        Shape head = Shape::Polygon({{44, 12}, {66, 26}, {44, 40}}).Grow(2);
        return arc.Union(head);
    });
    Add("icon_next", [] { return Triangle(20, 38).Union(Shape::RoundedRect({64, 22, 12, 52}, 4)); });
    Add("icon_play", [] { return Triangle(28, 44); });
}
