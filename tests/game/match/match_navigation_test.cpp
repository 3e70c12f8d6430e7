/*
 * Runs whole matches through the arena scene: a level is started, then won, lost or paused, and
 * the test checks which match or scene is current after the player's choice. Navigation is
 * followed by an engine step before anything is checked, so that the scene change can go through.
 * Tests that expect the arena to be replaced or kept hold the match in a Ref, which turns empty
 * once its object is destroyed, and fetch the new match from GameController::Instance().
 */
#include "game/match/match_navigation.hpp"

#include <gtest/gtest.h>

#include "content/content.hpp"
#include "content/ui/ad_placeholder_view.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_system.hpp"
#include "game/match/match_runner.hpp"
#include "tests/game/match/match_fixture.hpp"
#include "tests/support/files.hpp"

namespace {
// The shipped arena scene with its menus, playing a level of the shipped level file.
class MatchNavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = test_files::UseTempDataFolder("match-navigation");
        // Loading from the fresh folder keeps values such as CurrentLevel, stored by one test,
        // from reaching the next.
        PlayerPrefs::Load(folder);
        RegisterContent();
    }
    void TearDown() override {
        // The base time scale is static, so the speed chosen in one test would otherwise carry
        // over into the next.
        GameController::SetBaseTimeScale(1.f);
        test_files::ReleaseDataFolder(folder);
    }
    GameController* Play(int level) {
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed start is
        // recorded and the test goes on; callers check the result for null where they need it.
        EXPECT_TRUE(StartDataLevel(level)) << "level " << level;
        return GameController::Instance();
    }
    // Wins, waits for the stars, and presses the win menu's button named `name`.
    void WinAndPress(GameController* match, const std::string& name) {
        match->SetGameState(GameState::Win);
        // 240 frames, or four seconds. The win buttons start out not interactable, so a press made
        // too early would be refused.
        engine.RunFrames(4 * 60);
        for (const Ref<Button>& button : match->WinButtons) {
            if (button->gameObject()->name == name) {
                // A failed assertion leaves only this helper, before the step below; the calling
                // test continues.
                ASSERT_TRUE(button->Press()) << name;
            }
        }
        engine.Step();
    }

    Engine engine;
    std::filesystem::path folder;
};

TEST_F(MatchNavigationTest, TheArenaSceneWiresTheMenusToItsMatch) {
    GameController* match = Play(1);
    ASSERT_NE(match, nullptr);
    for (const Ref<GameObject>& menu : {match->PauseMenu, match->WinMenu, match->LoseMenu, match->LevelGO}) {
        ASSERT_TRUE(menu);
        EXPECT_FALSE(menu->activeSelf()) << menu->name;
    }
    EXPECT_EQ(match->WinButtons.size(), 4u);
    EXPECT_TRUE(match->Star1 && match->Star2 && match->Star3);
    EXPECT_TRUE(match->SpeedUpBtn && match->x1 && match->x2);
    EXPECT_NE(match->PopUpMenu, nullptr);
    // The buttons must be locked at the start, which is why WinAndPress waits before pressing one.
    for (const Ref<Button>& button : match->WinButtons) EXPECT_FALSE(button->interactable());
}

// Regression: the pause screen's "LEVEL N" banner was drawn over the pause and speed buttons, and
// the panel's lower rim over the banner ad (on short landscape screens by a fifth of the panel).
TEST_F(MatchNavigationTest, ThePauseMenuLeavesTheTopButtonsAndTheBannerAdClear) {
    // Built before the level starts and read after it, so the placeholder has to survive the scene
    // change.
    AdPlaceholderView* ads = AdPlaceholderView::Build();
    GameController* match = Play(3);
    ASSERT_NE(match, nullptr);
    engine.RunFrames(2);
    match->Pause();
    // One second lets the popup reach its full size, so the rectangles measured below are the
    // final ones.
    engine.RunFrames(60);
    ASSERT_TRUE(match->LevelGO->activeInHierarchy());
    std::vector<Button*> top = match->GameUI->GetComponentsInChildren<Button>();
    // Guards the overlap check from passing merely because no buttons were found.
    ASSERT_GE(top.size(), 2u);
    for (auto [width, height] : {std::pair{1280, 720}, {800, 360}, {360, 800}, {2400, 1080}}) {
        engine.System<RenderSystem>().SetScreenSize(width, height);
        // The step lets the layout follow the new screen size; the rectangles are read again for
        // each size because they move with it.
        engine.Step();
        std::vector<Rect> keepClear{ads->banner->GetComponent<RectTransform>()->WorldRect()};
        for (Button* button : top) keepClear.push_back(button->GetComponent<RectTransform>()->WorldRect());
        for (Image* part : match->PauseMenu->GetComponentsInChildren<Image>()) {
            // The backdrop lies behind the whole menu and would overlap the buttons at any size,
            // so it is left out.
            if (part->gameObject()->name == "Black Background") continue;
            Rect r = part->rectTransform()->WorldRect();
            std::string where =
                part->gameObject()->name + " at " + std::to_string(width) + "x" + std::to_string(height);
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.xMax() <= width && r.yMax() <= height) << where;
            for (const Rect& clear : keepClear) EXPECT_TRUE(Rect::Intersect(r, clear).empty()) << where;
        }
    }
}

TEST_F(MatchNavigationTest, NextFromTheWinMenuPlaysTheNextLevelAtTheChosenSpeed) {
    Ref<GameController> match = Play(1);
    match->SpeedUp();
    WinAndPress(match.get(), "NEXT");
    GameController* next = GameController::Instance();
    EXPECT_FALSE(match) << "the arena was built anew";
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Level(), 2);
    EXPECT_EQ(next->GetGameState(), GameState::Start);
    EXPECT_EQ(GameController::BaseTimeScale(), GameSystem::X2_TIME_SCALE);
    // A tap-to-start overlay holds the new match until the first touch; otherwise it runs at once.
    bool held = next->TapToStart && next->TapToStart->activeSelf();
    EXPECT_EQ(Time::timeScale, held ? 0.f : GameSystem::X2_TIME_SCALE);
    // The fallback of 0 cannot be mistaken for the stored level, so this also shows that the value
    // was written.
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel", 0), 2);
}

TEST_F(MatchNavigationTest, ReplayFromTheLoseMenuPlaysTheSameLevelAgain) {
    Ref<GameController> match = Play(3);
    match->SetGameState(GameState::Lose);
    engine.RunFrames(2 * 60);
    match->Replay();
    engine.Step();
    EXPECT_FALSE(match) << "the arena was built anew";
    ASSERT_NE(GameController::Instance(), nullptr);
    EXPECT_EQ(GameController::Instance()->Level(), 3);
}

TEST_F(MatchNavigationTest, NextAfterTheLastLevelGoesToTheLevelPicker) {
    GameSystem::LoadData();
    // Takes the levels to be numbered from 1 without gaps, so a file of 30 levels ends with level
    // 30.
    const int last = static_cast<int>(GameSystem::SceneDatas->size());
    GameController* match = Play(last);
    ASSERT_NE(match, nullptr);
    WinAndPress(match, "NEXT");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Level Picker");
}

TEST_F(MatchNavigationTest, ALevelMissingFromTheFileKeepsThePlayerOnTheMenu) {
    Ref<GameController> match = Play(1);
    match->SetGameState(GameState::Lose);
    engine.RunFrames(2 * 60);
    // Changing the number after the loss makes Replay ask for a level that the file lacks, while
    // the current arena is still intact.
    match->SetLevel(999);
    LogCapture log;
    match->Replay();
    engine.Step();
    EXPECT_EQ(log.Count("Level 999 is not in the level file"), 1);
    ASSERT_TRUE(match) << "the arena stays";
    EXPECT_TRUE(match->LoseMenu->activeSelf());
}
}  // namespace
