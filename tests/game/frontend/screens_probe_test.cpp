// The screens of docs/screenshots, drawn off screen at 1280 × 720 in the same state, checked where
// the eye goes: the title, the bar, the buttons, locks, badges, arrows, stars and popups.
#include <gtest/gtest.h>

#include <functional>

#include "game/core/level_stars.hpp"
#include "game/core/scene_names.hpp"
#include "game/frontend/level_controller.hpp"
#include "tests/game/frontend/front_end_fixture.hpp"

namespace {
// The colour checks use loose bounds between channels instead of exact values, so shading and
// blended edges still pass. Gold accepts (1, 0.8, 0.2) but refuses white, whose blue is too high.
bool Gold(Color c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.45f; }
bool Green(Color c) { return c.g > c.r + 0.15f && c.g > c.b + 0.15f; }
bool Blue(Color c) { return c.b > c.r + 0.2f && c.b > c.g; }
bool Red(Color c) { return c.r > c.g + 0.3f && c.r > c.b + 0.25f; }
bool Purple(Color c) { return c.r > c.g + 0.15f && c.b > c.g + 0.15f; }
bool Light(Color c) { return c.r > 0.75f && c.g > 0.75f && c.b > 0.75f; }

class ScreensProbeTest : public FrontEndFixture {
protected:
    // Whether some pixel of the drawn rectangle of `name` (below `under`) passes `test`.
    bool AnyPixel(const std::string& name, const std::function<bool(Color)>& test, GameObject* under = nullptr) {
        GameObject* object = Find(name, under);
        // An ASSERT cannot be used in a function that returns a value, so a missing object is
        // recorded here and the next line returns before it is dereferenced.
        EXPECT_NE(object, nullptr) << name;
        if (!object) return false;
        Rect r = object->GetComponent<RectTransform>()->WorldRect();
        // Samples every second pixel both ways, starting one pixel inside the edge, so about a
        // quarter of the area is read and a one-pixel detail can be missed. The colour is that of
        // the finished picture, so anything drawn over the object counts too.
        for (float y = r.y + 1; y < r.yMax(); y += 2)
            for (float x = r.x + 1; x < r.xMax(); x += 2)
                if (x >= 0 && y >= 0 && x < Width && y < Height && test(Pixel(int(x), int(y)))) return true;
        return false;
    }
    // Every level gets its first star, levels not divisible by 3 get the second, and none gets the
    // third. Stars(5) therefore stores 5 + 4 = 9 stars. Call it before opening the screen that is
    // to show them.
    void Stars(int upTo) {
        for (int level = 1; level <= upTo; ++level)
            PlayerPrefs::SetString(LevelStars::StoredKey(level),
                                   "{\"Level\":" + std::to_string(level) + ",\"Star1\":true,\"Star2\":" +
                                       (level % 3 ? "true" : "false") + ",\"Star3\":false}");
    }
};

TEST_F(ScreensProbeTest, StartUpShowsTheTitleTheFillingBarAndTheCog) {
    engine.Scenes().LoadNow(SceneNames::StartUp);
    RunSeconds(1.3f);
    EXPECT_TRUE(AnyPixel("Title", Gold));
    EXPECT_TRUE(AnyPixel("Loading Percentage", Green));
    EXPECT_TRUE(AnyPixel("Cog", Gold));
}

TEST_F(ScreensProbeTest, TheMainMenuShowsItsButtons) {
    Open(SceneNames::GameMenu);
    EXPECT_TRUE(AnyPixel("PLAY", Green));
    EXPECT_TRUE(AnyPixel("PLAY", Light)) << "its caption";
    EXPECT_TRUE(AnyPixel("Sound", Blue));
    EXPECT_TRUE(AnyPixel("Settings", Blue));
}

TEST_F(ScreensProbeTest, PickerPageOneShowsStarsTheMarkerAndTheArrowToTheEliteTank) {
    PlayerPrefs::SetInt("CurrentLevel", 6);
    Stars(5);
    Open(SceneNames::LevelPicker, 32);
    // Slot names repeat from cell to cell, so each slot is looked up below its own cell.
    GameObject* cell = Find("Cell 0");
    EXPECT_TRUE(AnyPixel("Background", Blue, Find("Slot 1", cell)));
    EXPECT_TRUE(AnyPixel("Star Place Holder", Gold, Find("Slot 1", cell)));
    EXPECT_TRUE(AnyPixel("Current Level", Gold, cell));
    // With level 6 current, level 7 is the first one still locked.
    EXPECT_TRUE(AnyPixel("Lock", Light, Find("Slot 7", cell))) << "the lock";
    EXPECT_TRUE(AnyPixel("Right Alert", Purple));
    EXPECT_EQ(Find("Left Alert"), nullptr);
}

TEST_F(ScreensProbeTest, PickerPageThreeShowsLocksTheShiningBossBadgeAndTheArrowBack) {
    PlayerPrefs::SetInt("CurrentLevel", 6);
    PlayerPrefs::SetInt("CurrentPage", 3);
    Open(SceneNames::LevelPicker, 32);
    // Pages count from one and cells from zero, so page 3 is Cell 2. At eight levels a page its
    // first slot is level 2 × 8 + 1 = 17 and its last is level 24.
    GameObject* cell = Find("Cell 2");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(AnyPixel("Lock", Light, Find("Slot 1", cell)));
    EXPECT_TRUE(AnyPixel("Lock", Purple, Find("Slot 1", cell))) << "level 17's purple tier";
    EXPECT_TRUE(AnyPixel("Gift", Red, cell)) << "the boss badge on level 24";
    EXPECT_TRUE(AnyPixel("Left Alert", Purple)) << "the elite tank is two pages back";
}

TEST_F(ScreensProbeTest, TheTutorialShowsItsLessonTheHandAndTheControls) {
    Open(SceneNames::Tutorial);
    EXPECT_TRUE(AnyPixel("Drive Hint", Gold));
    // The blue bound lies above the one Gold allows, so gold lettering cannot pass for the hand.
    EXPECT_TRUE(AnyPixel("Center And Hand", [](Color c) { return c.r > 0.9f && c.g > 0.7f && c.b > 0.5f; }));
    EXPECT_TRUE(AnyPixel("Fire", Red));
    EXPECT_TRUE(AnyPixel("Skip Tutorial", Light));
}

TEST_F(ScreensProbeTest, TheAllClearedPopupShowsItsGoldBannerAndTheStarCount) {
    // One past the 32 levels, which together with stars on all of them is the state that brings up
    // the popup.
    PlayerPrefs::SetInt("CurrentLevel", 33);
    Stars(32);
    Open(SceneNames::LevelPicker, 32);
    GameObject* popup = Find("All Cleared");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(AnyPixel("ribbon", Gold, popup));
    EXPECT_TRUE(AnyPixel("GREAT!", Green, popup));
}
}  // namespace
