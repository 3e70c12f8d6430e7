/*
 * Tests software painting from the geometry upwards: signed distances to shapes, blending into an
 * image, the painter that turns distance into pixel coverage, and gradients. A shape answers how
 * far a point lies from its edge, negative inside, and the fill, outline, stroke and shadow
 * results follow from that distance. Images are small enough to work out single pixels by hand.
 */
#include <gtest/gtest.h>

#include "engine/render/paint.hpp"
#include "engine/render/pixel_image.hpp"
#include "engine/render/pixel_painter.hpp"
#include "engine/render/shape.hpp"

namespace {
struct DistanceCase {
    const char* name;
    Shape shape;
    Vector2 point;
    float expected;
};

TEST(Shape, SignedDistancesAreNegativeInsideAndExactNearTheEdge) {
    // Rounded corners measure from the corner's own centre: (21, -2) is 5 away from (18, 2), less
    // the radius 2 gives 3. A ring's radius runs along the middle of its band, so radius 10 and
    // width 4 cover 8 to 12. Subtracting takes the larger of the outer distance and the negated
    // inner one, here max(-10, 4) = 4.
    std::vector<DistanceCase> cases{
        {"circle centre", Shape::Circle({10, 10}, 5), {10, 10}, -5},
        {"circle outside", Shape::Circle({10, 10}, 5), {18, 10}, 3},
        {"rounded rect side", Shape::RoundedRect({0, 0, 20, 10}, 2), {10, 12}, 2},
        {"rounded rect corner", Shape::RoundedRect({0, 0, 20, 10}, 2), {21, -2}, 3},
        {"ring middle of band", Shape::Ring({0, 0}, 10, 4), {10, 0}, -2},
        {"ring hole", Shape::Ring({0, 0}, 10, 4), {0, 0}, 8},
        {"triangle inside", Shape::Polygon({{0, 0}, {10, 0}, {0, 10}}), {2, 2}, -2},
        {"triangle outside", Shape::Polygon({{0, 0}, {10, 0}, {0, 10}}), {-3, 5}, 3},
        {"capsule end cap", Shape::Capsule({0, 0}, {10, 0}, 2), {13, 0}, 1},
        {"star tip is up", Shape::Star({0, 0}, 10, 4, 5), {0, -9}, -0.328f},
        {"subtracted hole", Shape::Circle({0, 0}, 10).Subtract(Shape::Circle({0, 0}, 4)), {0, 0}, 4},
        {"grown circle", Shape::Circle({0, 0}, 5).Grow(2), {8, 0}, 1},
        {"translated", Shape::Circle({0, 0}, 5).Translated({10, 0}), {10, 0}, -5},
        {"rotated a quarter turn", Shape::RoundedRect({-10, -1, 20, 2}, 0).Rotated(90, {0, 0}), {0, 9}, -1},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.shape.Distance(c.point), c.expected, 0.01f) << c.name;
}

TEST(PixelImage, BlendComposesSourceOverAndIgnoresPixelsOutside) {
    PixelImage img(2, 1, Color{0, 0, 1, 1});
    // The last argument scales the colour's alpha: a quarter of red over blue leaves 0.25 red and
    // 0.75 blue.
    img.Blend(0, 0, Color{1, 0, 0, 1}, 0.25f);
    img.Blend(5, 5, Color::white());
    Color c = img.Get(0, 0);
    EXPECT_NEAR(c.r, 0.25f, 1e-5f);
    EXPECT_NEAR(c.b, 0.75f, 1e-5f);
    EXPECT_NEAR(c.a, 1.f, 1e-5f);
    EXPECT_EQ(img.Get(-1, 0), Color::clear());
}

TEST(PixelImage, TransparentPixelsBorrowNeighbourColoursButStayInvisible) {
    PixelImage img(4, 1);
    img.Set(0, 0, Color{1, 0.5f, 0, 1});
    // Four bytes per pixel, so index 4 + 3 is the alpha of pixel 1. The borrowed colour matters
    // when a filter samples across the edge, where black hidden pixels would darken the rim.
    auto bytes = img.ToRgba8();
    // Pixel 1 and 2 are within the two-pixel spread; pixel 3 is beyond it.
    EXPECT_EQ(bytes[4 + 0], 255);
    EXPECT_EQ(bytes[4 + 1], 128);
    EXPECT_EQ(bytes[4 + 3], 0);
    EXPECT_EQ(bytes[8 + 0], 255);
    EXPECT_EQ(bytes[12 + 0], 0);
}

TEST(PixelPainter, FillIsSolidInsideSoftOnTheEdgeAndEmptyOutside) {
    PixelImage img(20, 20);
    // Pixel centres lie at half coordinates, so a circle about 10.5 is centred on pixel 10, and
    // pixel 16 has its centre exactly 6 away.
    PixelPainter(img).Fill(Shape::Circle({10.5f, 10.5f}, 6), Color::white());
    EXPECT_FLOAT_EQ(img.Get(10, 10).a, 1.f);
    EXPECT_FLOAT_EQ(img.Get(0, 0).a, 0.f);
    // The pixel whose centre lies on the circle is half covered.
    EXPECT_NEAR(img.Get(16, 10).a, 0.5f, 0.01f);
}

TEST(PixelPainter, OutlineStaysInsideTheEdgeAndStrokeStraddlesIt) {
    // The square's left edge is at x = 4. An outline of width 2 covers 4 to 6, while a stroke of
    // the same width covers 3 to 5.
    Shape square = Shape::RoundedRect({4, 4, 12, 12}, 0);
    PixelImage outline(20, 20), stroke(20, 20);
    PixelPainter(outline).Outline(square, 2, Color::white());
    PixelPainter(stroke).Stroke(square, 2, Color::white());
    EXPECT_FLOAT_EQ(outline.Get(4, 10).a, 1.f);
    EXPECT_FLOAT_EQ(outline.Get(3, 10).a, 0.f);
    EXPECT_FLOAT_EQ(outline.Get(10, 10).a, 0.f);
    EXPECT_FLOAT_EQ(stroke.Get(3, 10).a, 1.f);
    EXPECT_FLOAT_EQ(stroke.Get(4, 10).a, 1.f);
    EXPECT_FLOAT_EQ(stroke.Get(6, 10).a, 0.f);
}

TEST(PixelPainter, ShadowIsOffsetAndFadesAwayFromTheShape) {
    PixelImage img(40, 20);
    PixelPainter(img).Shadow(Shape::Circle({10, 10}, 4), {20, 0}, 3, Color::black());
    // Only the shadow is painted, 20 pixels to the right; the shape's own place stays empty.
    EXPECT_FLOAT_EQ(img.Get(10, 10).a, 0.f);
    // The shadow's edge is at x = 34, so pixel 34 is about half dark, and pixel 38 lies some 4.5
    // beyond it, past the blur of 3.
    float centre = img.Get(30, 10).a, edge = img.Get(34, 10).a, far = img.Get(38, 10).a;
    EXPECT_GT(centre, 0.9f);
    EXPECT_GT(edge, 0.3f);
    EXPECT_LT(edge, 0.7f);
    EXPECT_FLOAT_EQ(far, 0.f);
}

TEST(Paint, GradientsHoldTheirEndColoursBeyondTheStops) {
    Paint linear = Paint::Linear({0, 0}, {10, 0}, Color::black(), Color::white());
    // Positions are projected on the gradient's axis and clamped: x = -5 gives -0.5, held at the
    // first colour, and the y of 3 has no effect.
    EXPECT_EQ(linear.At({-5, 3}), Color::black());
    EXPECT_NEAR(linear.At({5, 0}).r, 0.5f, 1e-5f);
    EXPECT_EQ(linear.At({20, 0}), Color::white());
    Paint radial = Paint::Radial({0, 0}, 10, {{0, Color::red()}, {0.5f, Color::green()}, {1, Color::black()}});
    EXPECT_EQ(radial.At({0, 0}), Color::red());
    EXPECT_NEAR(radial.At({5, 0}).g, 1.f, 1e-5f);
    EXPECT_EQ(radial.At({0, 30}), Color::black());
}
}  // namespace
