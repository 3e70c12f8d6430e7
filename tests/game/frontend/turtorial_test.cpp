// The tutorial scene's controller: it starts its own match, remembers that the tutorial was opened,
// and sweeps the hand across the stick once on unscaled time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/core.hpp"
#include "engine/core/player_prefs.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/frontend/turtorial.hpp"
#include "game/match/game_controller.hpp"
#include "tests/support/files.hpp"

namespace {
class TurtorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = test_files::UseTempDataFolder("turtorial-test");
        PlayerPrefs::Load(folder);
        match = GameObject::Create("GameController")->AddComponent<GameController>();
        // The controller is given the labels it writes to, since no scene is loaded to supply
        // them.
        match->level = CreateUIObject("Level")->AddComponent<Text>("Lv 1");
        match->numberOfMonsterLeft = CreateUIObject("Counter")->AddComponent<Text>("0 / 0");
        match->IgnoreTankLevelChange = true;
        // The curtain that brought the scene in left the game frozen.
        Time::timeScale = 0.f;
    }
    void TearDown() override { test_files::ReleaseDataFolder(folder); }
    // A stage with one enemy keeps the tutorial match running.
    void AddStage() {
        Stage st;
        st.StageNumber = 1;
        GameObject* enemy = GameObject::Create("Enemy");
        // Enemies wait switched off until their stage begins.
        enemy->SetActive(false);
        st.monsters.push_back(enemy);
        match->stage.push_back(st);
    }
    Turtorial* MakeTutorial(bool withHand) {
        auto* tutorial = GameObject::Create("Turtorial")->AddComponent<Turtorial>();
        // The hand is optional, and the tutorial must start the match without it.
        if (withHand) {
            tutorial->CenterAndHand = GameObject::Create("Center And Hand");
            // The off-zero height lets the sweep test see that only x changes.
            tutorial->CenterAndHand->transform()->SetPosition({100, -40, 0});
        }
        tutorial->RightCanvas = GameObject::Create("Right Canvas");
        return tutorial;
    }

    Engine engine;
    std::filesystem::path folder;
    GameController* match = nullptr;
};

TEST_F(TurtorialTest, StartsItsOwnMatchAtSpeedOneAndRemembersThatTheTutorialWasOpened) {
    // Both rows share one engine and one controller, so each clears the settings, freezes the
    // clock again and adds another stage.
    for (bool withHand : {true, false}) {
        SCOPED_TRACE(withHand ? "with a hand" : "without a hand");
        PlayerPrefs::DeleteAll();
        AddStage();
        Time::timeScale = 0.f;
        MakeTutorial(withHand);
        engine.Step();
        EXPECT_TRUE(match->isInit);
        EXPECT_EQ(match->GetGameState(), GameState::Start);
        EXPECT_EQ(Time::timeScale, 1.f);
        EXPECT_EQ(PlayerPrefs::GetInt("tut", 0), 1);
        // Cleared so that the second tutorial has to start the match itself instead of finding it
        // already started.
        match->isInit = false;
    }
}

TEST_F(TurtorialTest, TheHandSweepsOnceOnUnscaledTimeThenTheRightHintHides) {
    AddStage();
    Turtorial* tutorial = MakeTutorial(true);
    engine.Step();
    // The tutorial records where the hand began, and the sweep is measured from there and ends
    // there.
    EXPECT_FLOAT_EQ(tutorial->baseCenterAndHandPosX, 100.f);
    // Frozen again (a pause menu, say): the sweep goes on regardless.
    Time::timeScale = 0.f;
    Transform* hand = tutorial->CenterAndHand->transform();
    float furthest = 100.f;
    // 110 frames are just short of two seconds, so the sweep is nearly over but the right hint is
    // still showing.
    for (int frame = 0; frame < 2 * 60 - 10; ++frame) {
        engine.Step();
        furthest = std::max(furthest, hand->position().x);
    }
    // The hand travels 200 units, from 100 to 300. The lower bound leaves room for a peak that
    // falls between two frames, and the upper one rules out overshoot.
    EXPECT_GT(furthest, 295.f);
    EXPECT_LE(furthest, 300.f);
    EXPECT_FLOAT_EQ(hand->position().y, -40.f);
    EXPECT_TRUE(tutorial->RightCanvas->activeSelf());
    // These frames carry the clock past two seconds: the hand is back at its start and the hint
    // goes away.
    engine.RunFrames(20);
    EXPECT_FLOAT_EQ(hand->position().x, 100.f);
    EXPECT_FALSE(tutorial->RightCanvas->activeSelf());
    // Three more seconds would reveal a second sweep.
    engine.RunFrames(3 * 60);
    EXPECT_FLOAT_EQ(hand->position().x, 100.f);
}
}  // namespace
