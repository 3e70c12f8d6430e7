/*
 * Draws sprites, lines, boxes and text with the SDL renderer and checks single pixels of the
 * result. Most tests share a fixture that creates a fresh 64 by 64 offscreen renderer and clears
 * it to black, so a black pixel means nothing was drawn there. Drawing coordinates are pixels with
 * y pointing down. The closing tests make their own renderers, to move a texture from one to
 * another and to open a real window.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/debug.hpp"
#include "engine/render/sdl_renderer.hpp"

namespace {
// The pivot and the 100 pixels per unit matter little to these tests, because they give the target
// rectangle in pixels.
SpritePtr SolidSprite(Color c, int w = 8, int h = 8, SpriteBorder border = {}) {
    return Sprite::Create("solid", Texture::FromImage(PixelImage(w, h, c)), {0.5f, 0.5f}, 100, border);
}

// Allows about 5 steps of 255 per channel for rounding in the back end. Alpha is not compared.
void ExpectColor(Color actual, Color expected, const char* where) {
    EXPECT_NEAR(actual.r, expected.r, 0.02f) << where;
    EXPECT_NEAR(actual.g, expected.g, 0.02f) << where;
    EXPECT_NEAR(actual.b, expected.b, 0.02f) << where;
}

class OffscreenRenderer : public ::testing::Test {
protected:
    void SetUp() override {
        r = SdlRenderer::CreateOffscreen(64, 64);
        // A fatal failure here makes the test framework skip the test body, so no test runs on a
        // null renderer.
        ASSERT_TRUE(r);
        r->Clear(Color::black());
    }
    std::unique_ptr<SdlRenderer> r;
};

TEST_F(OffscreenRenderer, HasTheRequestedSizeAndClearsToAColour) {
    EXPECT_TRUE(r->isOffscreen());
    EXPECT_EQ(r->width(), 64);
    EXPECT_EQ(r->height(), 64);
    r->Clear(Color{0, 0, 1});
    ExpectColor(r->ReadPixel(10, 10), Color{0, 0, 1}, "cleared");
    // Column 64 is one past the last, and reading outside gives the clear colour instead of
    // failing.
    EXPECT_EQ(r->ReadPixel(64, 0), Color::clear());
}

TEST_F(OffscreenRenderer, SpritesAreTintedAndBlendedByAlpha) {
    auto white = SolidSprite(Color::white());
    r->DrawSprite(*white, {0, 0, 32, 32}, Color{1, 0, 0, 1});
    r->DrawSprite(*white, {32, 0, 32, 32}, Color{0, 1, 0, 0.5f});
    ExpectColor(r->ReadPixel(16, 16), Color::red(), "tinted");
    // Half of the green and half of the black below it give 0.5.
    ExpectColor(r->ReadPixel(48, 16), Color{0, 0.5f, 0}, "half transparent over black");
    ExpectColor(r->ReadPixel(16, 48), Color::black(), "untouched");
}

TEST_F(OffscreenRenderer, RotationTurnsAboutThePivotClockwise) {
    // A wide bar pivoting on its left end, turned 90 degrees clockwise, points down.
    auto bar = SolidSprite(Color::white(), 32, 4);
    // The pivot is a share of the rectangle: left end, half height, so (32, 32). After the turn
    // the bar covers y 32 to 56 instead of x 32 to 56.
    r->DrawSprite(*bar, {32, 30, 24, 4}, Color::white(), 90, {0, 0.5f});
    ExpectColor(r->ReadPixel(32, 50), Color::white(), "below the pivot");
    ExpectColor(r->ReadPixel(50, 32), Color::black(), "where the bar lay unturned");
}

TEST_F(OffscreenRenderer, SlicedSpritesKeepTheirCornersAndStretchTheMiddle) {
    // A 9x9 sprite: red 3-pixel frame around a green centre.
    PixelImage img(9, 9, Color::red());
    for (int y = 3; y < 6; ++y)
        for (int x = 3; x < 6; ++x) img.Set(x, y, Color::green());
    auto framed = Sprite::Create("framed", Texture::FromImage(img), {0.5f, 0.5f}, 100, {3, 3, 3, 3});
    r->DrawSpriteSliced(*framed, {0, 0, 60, 30});
    ExpectColor(r->ReadPixel(1, 1), Color::red(), "corner");
    ExpectColor(r->ReadPixel(30, 1), Color::red(), "top edge");
    ExpectColor(r->ReadPixel(30, 15), Color::green(), "stretched middle");
    // Stretched as a whole, x = 10 of 60 would fall on source column 1, inside the red frame. With
    // slices the left border keeps its width and x = 10 is already centre.
    ExpectColor(r->ReadPixel(10, 15), Color::green(), "a plain stretch would be red here");
}

// Regression: slice edges at fractional pixels left 1-px seams across nine-sliced panels in
// headless screenshots.
TEST_F(OffscreenRenderer, SlicesOfAPanelAtFractionalPixelsMeetWithoutASeam) {
    auto white = SolidSprite(Color::white(), 9, 9, {3, 3, 3, 3});
    for (float offset : {0.f, 0.3f, 0.5f, 0.7f}) {
        r->Clear(Color::black());
        // With offset 0 the panel spans x 2.6 to 52.9 and y 3.4 to 43.85; the scans below stay
        // inside it at each offset, so a dark pixel can only be a seam.
        r->DrawSpriteSliced(*white, {2.6f + offset, 3.4f + offset, 50.3f, 40.45f}, Color::white(), 1.7f);
        // This row crosses the upright slice edges, and the column scan below crosses the level
        // ones.
        for (int x = 5; x < 50; ++x) ExpectColor(r->ReadPixel(x, 20), Color::white(), "across the panel");
        for (int y = 6; y < 40; ++y) ExpectColor(r->ReadPixel(25, y), Color::white(), "down the panel");
    }
}

// Regression: floor tiles under a camera scale that is not a whole number sit at fractional pixels,
// and the software back end left a 1-px seam wherever a tile's fractions of position and size added
// up to more than one pixel.
TEST_F(OffscreenRenderer, TilesLaidEdgeToEdgeAtFractionalPixelsLeaveNoSeam) {
    auto white = SolidSprite(Color::white());
    // With 5.3 the second tile starts at 5.9, and its fractions 0.9 and 0.3 add up to more than
    // one pixel.
    for (float tile : {5.3f, 6.75f, 7.5f}) {
        r->Clear(Color::black());
        for (int i = 0; i * tile < 64; ++i)
            for (int j = 0; j * tile < 64; ++j) r->DrawSprite(*white, {0.6f + i * tile, 0.45f + j * tile, tile, tile});
        // Starts at 1 because the first tile begins at 0.6 and does not fully cover pixel 0.
        for (int x = 1; x < 60; ++x) ExpectColor(r->ReadPixel(x, 30), Color::white(), "along a row");
        for (int y = 1; y < 60; ++y) ExpectColor(r->ReadPixel(30, y), Color::white(), "down a column");
    }
}

// One fill setting with sample pixels that must be covered and others that must stay black.
struct FillCase {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    float amount;
    bool clockwise;
    std::vector<std::pair<int, int>> lit, dark;
};

TEST_F(OffscreenRenderer, FilledSpritesShowTheFilledShareFromTheOrigin) {
    auto white = SolidSprite(Color::white());
    // The radial samples sit in the middle of the quadrants. A clockwise quarter from the top is
    // the upper right one; three quarters from the right pass lower right, lower left and upper
    // left, and leave the upper right dark.
    const std::vector<FillCase> cases{
        {"horizontal from left", FillMethod::Horizontal, FillOrigin::Left, 0.5f, true, {{10, 32}}, {{50, 32}}},
        {"horizontal from right", FillMethod::Horizontal, FillOrigin::Right, 0.25f, true, {{60, 32}}, {{40, 32}}},
        {"vertical from bottom", FillMethod::Vertical, FillOrigin::Bottom, 0.5f, true, {{32, 50}}, {{32, 10}}},
        {"radial quarter clockwise from top",
         FillMethod::Radial360,
         FillOrigin::Top,
         0.25f,
         true,
         {{48, 16}},
         {{16, 16}, {48, 48}, {16, 48}}},
        {"radial quarter anticlockwise from top",
         FillMethod::Radial360,
         FillOrigin::Top,
         0.25f,
         false,
         {{16, 16}},
         {{48, 16}, {48, 48}}},
        {"radial three quarters from right",
         FillMethod::Radial360,
         FillOrigin::Right,
         0.75f,
         true,
         {{48, 48}, {16, 48}, {16, 16}},
         {{48, 16}}},
        {"empty", FillMethod::Radial360, FillOrigin::Top, 0, true, {}, {{48, 16}, {16, 48}}},
    };
    for (const auto& c : cases) {
        // Without clearing, pixels lit by the case before would show up in this one's dark
        // samples.
        r->Clear(Color::black());
        r->DrawSpriteFilled(*white, {0, 0, 64, 64}, Color::white(), c.method, c.origin, c.amount, c.clockwise);
        for (auto [x, y] : c.lit) ExpectColor(r->ReadPixel(x, y), Color::white(), c.name);
        for (auto [x, y] : c.dark) ExpectColor(r->ReadPixel(x, y), Color::black(), c.name);
    }
}

TEST_F(OffscreenRenderer, LinesCoverTheirWidthAndNothingBeyond) {
    // Eight pixels about y = 32 cover 28 to 36, and the ends are cut flat, so x = 2 stays dark.
    r->DrawLine({4, 32}, {60, 32}, 8, Color::white());
    ExpectColor(r->ReadPixel(32, 32), Color::white(), "on the line");
    ExpectColor(r->ReadPixel(32, 30), Color::white(), "inside the width");
    ExpectColor(r->ReadPixel(32, 40), Color::black(), "outside the width");
    ExpectColor(r->ReadPixel(2, 32), Color::black(), "before the start");
}

TEST_F(OffscreenRenderer, ALineSpritesTopRunsAlongTheLinesLeftSide) {
    // Top half red, bottom half blue: on a line drawn to the right, red is above.
    PixelImage img(8, 8, Color{0, 0, 1});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) img.Set(x, y, Color::red());
    auto beam = Sprite::Create("beam", Texture::FromImage(img));
    // The line takes a width and a colour for each end; equal ones give an even band from y 22 to
    // 42. The raw sprite pointer is lent for the call while beam keeps ownership.
    r->DrawLine({4, 32}, {60, 32}, 20, 20, Color::white(), Color::white(), beam.get());
    ExpectColor(r->ReadPixel(32, 26), Color::red(), "upper side");
    ExpectColor(r->ReadPixel(32, 38), Color{0, 0, 1}, "lower side");
}

TEST_F(OffscreenRenderer, ClipRectsNestAndRestore) {
    r->PushClip({0, 0, 32, 64});
    r->PushClip({16, 0, 48, 64});
    // The inner clip alone would allow 16 to 64, but it is cut down by the outer one to 16 to 32,
    // which is why x = 40 stays black.
    r->FillRect({0, 0, 64, 64}, Color::white());
    ExpectColor(r->ReadPixel(8, 8), Color::black(), "outside the outer clip");
    ExpectColor(r->ReadPixel(24, 8), Color::white(), "inside both");
    ExpectColor(r->ReadPixel(40, 8), Color::black(), "outside the outer clip on the right");
    // Each push needs its own pop; after both, the fill at 40 lands outside either clip.
    r->PopClip();
    r->PopClip();
    r->FillRect({40, 40, 8, 8}, Color::red());
    ExpectColor(r->ReadPixel(44, 44), Color::red(), "after popping");
}

TEST_F(OffscreenRenderer, DisjointClipsDrawNothing) {
    r->PushClip({0, 0, 10, 10});
    r->PushClip({20, 20, 10, 10});
    // An empty overlap must block drawing, not be taken for having no clip.
    r->FillRect({0, 0, 64, 64}, Color::white());
    ExpectColor(r->ReadPixel(5, 5), Color::black(), "first clip");
    ExpectColor(r->ReadPixel(25, 25), Color::black(), "second clip");
}

TEST_F(OffscreenRenderer, TextIsMeasuredAlignedAndCached) {
    TextStyle style;
    style.size = 20;
    Vector2 one = r->MeasureText("Lv 1", style);
    EXPECT_GT(one.x, 20);
    EXPECT_GT(one.y, 18);
    style.bold = true;
    // Bold text must measure wider, and the style stays bold for the rest of this test.
    EXPECT_GT(r->MeasureText("Lv 1", style).x, one.x);
    Vector2 two = r->MeasureText("Lv 1\nLv 2", style);
    EXPECT_NEAR(two.y, 2 * r->MeasureText("Lv 1", style).y, 0.5f);

    style.horizontal = TextAlign::Start;
    r->DrawText("W", {0, 0, 64, 64}, style);
    r->DrawText("W", {0, 0, 64, 64}, style);
    // Equal text and style share one entry, and the measuring above has added none.
    EXPECT_EQ(r->text().size(), 1u);
    // Whole columns are summed because the height at which the glyph lies depends on the font.
    // Column 4 must meet the letter, column 62 must stay empty.
    float left = 0, right = 0;
    for (int y = 0; y < 64; ++y) {
        left += r->ReadPixel(4, y).r;
        right += r->ReadPixel(62, y).r;
    }
    EXPECT_GT(left, 1);
    EXPECT_EQ(right, 0);
}

TEST_F(OffscreenRenderer, WrappedTextBreaksAtSpacesToFitTheWidth) {
    TextStyle style;
    style.size = 16;
    style.wrap = true;
    Vector2 single = r->MeasureText("tap", style);
    // The limit is three times the width of "tap", too little for the sentence, so it needs at
    // least two lines.
    Vector2 wrapped = r->MeasureText("tap to start the game", style, single.x * 3);
    EXPECT_LE(wrapped.x, single.x * 3);
    EXPECT_GE(wrapped.y, single.y * 2);
}

TEST_F(OffscreenRenderer, OldTextIsDroppedBeyondTheCacheCapacity) {
    TextStyle style;
    // Different numbers make different entries, ten more than fit, so the size must stop at the
    // capacity.
    for (size_t i = 0; i < TextCache::Capacity + 10; ++i) r->DrawText(std::to_string(i), {0, 0, 64, 64}, style);
    EXPECT_EQ(r->text().size(), TextCache::Capacity);
}

TEST_F(OffscreenRenderer, SavedPngHoldsTheFrame) {
    r->FillRect({0, 0, 32, 64}, Color{1, 0, 0});
    std::string path = (std::filesystem::temp_directory_path() / "tb_render_frame.png").string();
    ASSERT_TRUE(r->SavePng(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 64);
    // Converts the loaded picture to one known layout, so that a pixel is a single number with
    // alpha in the top byte, then red, green and blue.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    auto* px = static_cast<Uint32*>(rgba->pixels);
    // Pixels are addressed as row times 64 plus column: row 10, column 10 lies in the red half and
    // column 50 in the black one, both opaque.
    EXPECT_EQ(px[10 * 64 + 10], 0xFFFF0000u);
    EXPECT_EQ(px[10 * 64 + 50], 0xFF000000u);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::remove(path.c_str());
}

TEST_F(OffscreenRenderer, SavingToAMissingFolderFailsWithAMessage) {
    LogCapture log;
    // Failure is a false result with a log message naming the path.
    EXPECT_FALSE(r->SavePng("/nonexistent-folder/shot.png"));
    EXPECT_TRUE(log.Contains("Cannot save screenshot /nonexistent-folder/shot.png"));
}

TEST(Texture, OneTextureDrawsOnASecondRendererAfterTheFirstIsGone) {
    auto red = SolidSprite(Color::red());
    {
        auto first = SdlRenderer::CreateOffscreen(16, 16);
        first->DrawSprite(*red, {0, 0, 16, 16});
        ExpectColor(first->ReadPixel(8, 8), Color::red(), "first renderer");
    }
    // SDL frees a renderer's textures together with it, so this one needs its own upload from the
    // pixels the texture still holds.
    auto second = SdlRenderer::CreateOffscreen(16, 16);
    second->Clear(Color::black());
    second->DrawSprite(*red, {0, 0, 16, 16});
    ExpectColor(second->ReadPixel(8, 8), Color::red(), "second renderer");
}

TEST(WindowRenderer, OpensAndTogglesFullscreenOnF11AndAltEnterOnly) {
    auto w = SdlRenderer::OpenWindow("test", 320, 180);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isOffscreen());
    EXPECT_EQ(w->width(), 320);
    w->SetLogicalSize(640, 360);
    EXPECT_EQ(w->width(), 640);
    EXPECT_EQ(w->height(), 360);
    // The window is 320 by 180 and the drawing 640 by 360, so the window's middle doubles to (320,
    // 180).
    Vector2 p = w->WindowToDrawing({160, 90});
    EXPECT_NEAR(p.x, 320, 1);
    EXPECT_NEAR(p.y, 180, 1);
    // Enter without Alt and Alt with another key must be left to the game, so both are refused.
    EXPECT_FALSE(w->HandleFullscreenKey(SDLK_RETURN, KMOD_NONE));
    EXPECT_FALSE(w->HandleFullscreenKey(SDLK_a, KMOD_LALT));
    EXPECT_TRUE(w->HandleFullscreenKey(SDLK_F11, KMOD_NONE));
    EXPECT_TRUE(w->HandleFullscreenKey(SDLK_RETURN, KMOD_LALT));
}
}  // namespace
