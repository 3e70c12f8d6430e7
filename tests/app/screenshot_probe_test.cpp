// The screenshots in docs/screenshots come from these headless runs; the probes check what each
// shows: a hand-built boss level in its tier's colours, a stage banner, and the whole arena in a
// 4:3 and in a portrait window, with bars of background where the shape leaves room.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {
namespace fs = std::filesystem;

// Owns the loaded surface and frees it at the end of the test. Pass it by reference: a copy would
// hold the same pointer and free it a second time.
struct Shot {
    SDL_Surface* surface = nullptr;
    ~Shot() {
        if (surface) SDL_FreeSurface(surface);
    }
    struct Pixel {
        int r, g, b;
        // Lets the probes compare whole colours with EXPECT_EQ and EXPECT_NE.
        bool operator==(const Pixel&) const = default;
    };
    Pixel At(int x, int y) const {
        // Rows are pitch bytes apart, which can be more than the width times 4. The step of 4
        // bytes per pixel relies on the conversion in TakeShot, and x and y must lie inside the
        // picture.
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        Uint8 r, g, b, a;
        SDL_GetRGBA(*reinterpret_cast<const Uint32*>(p), surface->format, &r, &g, &b, &a);
        return {r, g, b};
    }
};

// Runs the game headless with `args` and loads the screenshot it saves.
void TakeShot(const std::string& args, Shot& shot) {
    const fs::path data = fs::temp_directory_path() / ("tb-probe-" + std::to_string(::getpid()));
    const fs::path file = data / "shot.png";
    fs::create_directories(data);
    const std::string command = std::string(TB_GAME_EXE) + " --headless --mute --seed 1 --data-dir " + data.string() +
                                " --screenshot " + file.string() + " " + args + " >/dev/null 2>&1";
    // A failed ASSERT returns from this function only, not from the test, so each caller checks
    // shot.surface before it reads a pixel.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    // The PNG may load in another pixel layout; At needs four bytes per pixel.
    shot.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    fs::remove_all(data);
}

TEST(ScreenshotProbeTest, AHandBuiltBossLevelPlaysInTheEmberColours) {
    Shot shot;
    TakeShot("--autoplay --level 24 --frames 500", shot);
    ASSERT_TRUE(shot.surface);
    EXPECT_EQ(shot.surface->w, 1280);
    // Three points spread over the floor, so that one object passing over the floor is not all the
    // test sees.
    for (auto [x, y] : {std::pair{300, 620}, std::pair{900, 130}, std::pair{1100, 620}}) {
        const Shot::Pixel p = shot.At(x, y);
        EXPECT_GT(p.r, p.b) << "floor at " << x << ", " << y << " is warm, not steel blue";
    }
}

TEST(ScreenshotProbeTest, AStageBannerCrossesTheScreenAsTheFirstStageRollsIn) {
    Shot shot;
    TakeShot("--autoplay --level 3 --frames 90", shot);
    ASSERT_TRUE(shot.surface);
    int gold = 0;
    // Scans 400 pixels of a single row and counts those with strong red and green but little blue.
    // More than 20 must match, so a few stray gold pixels do not pass for a caption.
    for (int x = 440; x < 840; ++x) {
        const Shot::Pixel p = shot.At(x, 186);
        if (p.r > 200 && p.g > 150 && p.b < 110) ++gold;
    }
    EXPECT_GT(gold, 20) << "the gold caption of the banner";
}

TEST(ScreenshotProbeTest, FourByThreeAndPortraitWindowsShowTheWholeArenaBetweenBars) {
    struct Case {
        int w, h;
        int barX, barY;
    };
    // The bar is probed near the bottom at 960 x 720 and in the upper part at 720 x 1280, both on
    // the vertical centre line.
    for (Case c : {Case{960, 720, 480, 700}, Case{720, 1280, 360, 250}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        Shot shot;
        TakeShot("--level 5 --frames 30 --size " + std::to_string(c.w) + "x" + std::to_string(c.h), shot);
        ASSERT_TRUE(shot.surface);
        ASSERT_EQ(shot.surface->w, c.w);
        // The bottom right corner serves as the reference colour, so the test does not depend on
        // which colour the background has.
        const Shot::Pixel background = shot.At(c.w - 4, c.h - 4);
        EXPECT_EQ(shot.At(c.barX, c.barY), background) << "a bar of background beyond the arena";
        EXPECT_NE(shot.At(c.w / 2, c.h / 2), background) << "the arena in the middle";
        // Only 8 pixels in from each side: if the arena were cropped or had side bars, these
        // probes would miss the border walls.
        EXPECT_NE(shot.At(8, c.h / 2), background) << "the left border wall in view";
        EXPECT_NE(shot.At(c.w - 8, c.h / 2), background) << "the right border wall in view";
    }
}
}  // namespace
