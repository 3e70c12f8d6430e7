/*
 * Tests how a match runs from Init to its result: stages follow one another as their tanks are
 * beaten, labels and the timer keep up, and the ending records progress, opens its menu and plays
 * its sound. The tests build small stages by hand, call Init and then switch tanks off or set the
 * game state directly. Waits between stages count game time and the wait before the result menu
 * counts real time, so the time scale matters to many of them. The object pools and the single
 * controller instance are checked too.
 */
#include <gtest/gtest.h>

#include <limits>

#include "content/audio/game_sound_bank.hpp"
#include "engine/audio/sound_mixer.hpp"
#include "game/analytics/handle_fire_base.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/game_system.hpp"
#include "game/frontend/loading_screen_controller.hpp"
#include "game/match/popup_modifier.hpp"
#include "game/tanks/i_destroyable.hpp"
#include "game/tanks/i_player_tank.hpp"
#include "tests/game/match/match_fixture.hpp"

namespace {
// Stands in for the player's tank and records the level it is given. Its health is full, 10 of 10.
class SpyTank : public Component, public IPlayerTank {
public:
    int tankLevel = 0;
    void SetTankLevel(int value) override { tankLevel = value; }
    float CurrentHealth() const override { return 10; }
    float MaximumHealth() const override { return 10; }
};

// Counts the calls and leaves its object in place, so the count can still be read after the stage
// has cleared it.
class SpyCrate : public Component, public IDestroyable {
public:
    int destroyed = 0;
    void Destroy() override { ++destroyed; }
};

using GameControllerTest = MatchFixture;

TEST_F(GameControllerTest, CounterFollowsKillsAcrossStages) {
    // 3 + 2 tanks make the 5 of the label. Tanks of a stage that has not started are counted from
    // the beginning.
    match->stage = {MakeStage(1, 3), MakeStage(2, 2)};
    match->Init();
    EXPECT_EQ(Counter(), "5 / 5");
    EXPECT_TRUE(match->stage[0].monsters[0]->activeSelf());
    EXPECT_FALSE(match->stage[1].monsters[0]->activeSelf());

    Kill(match->stage[0].monsters[0]);
    // CheckMonsterLeft does two jobs: it returns the number of tanks left and rewrites the label
    // to match.
    EXPECT_EQ(match->CheckMonsterLeft(), 4);
    EXPECT_EQ(Counter(), "4 / 5");

    Kill(match->stage[0].monsters[1]);
    Kill(match->stage[0].monsters[2]);
    match->CheckMonsterLeft();
    // Longer than the wait between stages, so the second wave is on.
    RunSeconds(1.5f);
    ASSERT_EQ(match->CurrentStage()->StageNumber, 2);
    EXPECT_TRUE(match->stage[1].monsters[0]->activeSelf());
    Kill(match->stage[1].monsters[0]);
    EXPECT_EQ(match->CheckMonsterLeft(), 1);
    EXPECT_EQ(Counter(), "1 / 5");
}

// The label is split at single spaces, so "Lv  12" has an empty second word and gives 0. The whole
// word must be a number that fits an int: "12x" and 99999999999 give 0, while a sign is accepted.
TEST_F(GameControllerTest, LevelReadsTheSecondWordOfTheLabel) {
    struct Case {
        const char* label;
        int level;
    };
    for (Case c : {Case{"Lv 12", 12}, Case{"Lv", 0}, Case{"Lv x", 0}, Case{"Lv 12x", 0}, Case{"Lv  12", 0}, Case{"", 0},
                   Case{"Lv +4", 4}, Case{"Lv -3", -3}, Case{"Lv 99999999999", 0}}) {
        match->level->text = c.label;
        EXPECT_EQ(match->Level(), c.level) << '"' << c.label << '"';
    }
    match->SetLevel(7);
    EXPECT_EQ(match->level->text, "Lv 7");
}

// The label itself holds both numbers, so a setter has to read the half it does not change and
// write it back: "3 / 9" becomes "2 / 9", then "2 / 4".
TEST_F(GameControllerTest, CountersRewriteTheWholeLabel) {
    match->numberOfMonsterLeft->text = "3 / 9";
    match->SetNumberOfMonsterLeft(2);
    EXPECT_EQ(Counter(), "2 / 9");
    match->SetMaximumNumberOfMonster(4);
    EXPECT_EQ(Counter(), "2 / 4");
    EXPECT_EQ(match->NumberOfMonsterLeft(), 2);
    EXPECT_EQ(match->MaximumNumberOfMonster(), 4);
}

TEST_F(GameControllerTest, LabelHolding1000TakesTheLevelFromTheSceneName) {
    // The scene has nothing to build; its name is what the controller reads. Loading it replaces
    // the fixture's scene, so the controller and its labels are made anew below.
    SceneManager::RegisterScene("Lv 7", [] {});
    engine.Scenes().LoadNow("Lv 7");
    GameObject* host = GameObject::Create("GameController");
    match = host->AddComponent<GameController>();
    // 1000 in the label marks a level whose number comes from the scene name. Init writes the
    // number it finds back into the label.
    match->level = CreateUIObject("Level")->AddComponent<Text>("Lv 1000");
    match->numberOfMonsterLeft = CreateUIObject("Counter")->AddComponent<Text>("0 / 0");
    match->stage = {MakeStage(1, 1)};
    match->Init();
    EXPECT_EQ(match->Level(), 7);
    EXPECT_EQ(match->level->text, "Lv 7");
}

TEST_F(GameControllerTest, PlayerTankLevelFollowsTheUpgradeThresholds) {
    // The tank is not handed to the controller, which has to find it through its IPlayerTank
    // interface.
    auto* tank = GameObject::Create("Cannon")->AddComponent<SpyTank>();
    struct Case {
        int level;
        int tankLevel;
    };
    // The cases sit on both sides of each step: 15 and 16, then 23 and 24. Init runs again for
    // each case on the same controller.
    for (Case c : {Case{1, 1}, Case{15, 1}, Case{16, 2}, Case{23, 2}, Case{24, 3}, Case{60, 3}}) {
        match->SetLevel(c.level);
        match->stage = {MakeStage(1, 1)};
        match->Init();
        EXPECT_EQ(tank->tankLevel, c.tankLevel) << "level " << c.level;
    }
    // 0 is a level Init does not give in the cases above, so a value of 0 afterwards proves the
    // tank was left alone.
    tank->tankLevel = 0;
    match->IgnoreTankLevelChange = true;
    match->SetLevel(24);
    match->Init();
    EXPECT_EQ(tank->tankLevel, 0);
}

TEST_F(GameControllerTest, InitSwitchesOnTheFirstStageAndTheOverlayAndLogsTheStart) {
    GameObject* overlay = GameObject::Create("Tap To Start");
    overlay->SetActive(false);
    match->TapToStart = overlay;
    Stage first = MakeStage(1, 2);
    GameObject* pickup = GameObject::Create("Heal");
    pickup->SetActive(false);
    // The pickup goes in before the stage is copied into the match; added to this local later, it
    // would not reach the match.
    first.projectile.push_back(pickup);
    match->stage = {first, MakeStage(2, 1)};
    match->SetLevel(3);
    LogCapture log;
    match->Init();
    EXPECT_EQ(match->GetGameState(), GameState::Start);
    EXPECT_EQ(match->CurrentStage()->StageNumber, 1);
    EXPECT_TRUE(pickup->activeSelf());
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_EQ(log.Count("send data 3"), 1);
    EXPECT_TRUE(match->isInit);
}

TEST_F(GameControllerTest, AStageClearsItsObjectsWhenItStarts) {
    auto* crate = GameObject::Create("Crate")->AddComponent<SpyCrate>();
    GameObject* gone = GameObject::Create("Gone");
    gone->AddComponent<SpyCrate>();
    Stage second = MakeStage(2, 1);
    // Three kinds of entry: one that can be destroyed, one already gone when the stage starts and
    // one without IDestroyable. The last two must be passed over without trouble.
    second.DestroyOnRoundStart = {crate->gameObject(), gone, GameObject::Create("Plain")};
    match->stage = {MakeStage(1, 1), second};
    match->Init();
    ::Destroy(gone);
    engine.Step();
    // The list belongs to the second stage, so starting the first leaves the crate alone.
    EXPECT_EQ(crate->destroyed, 0);
    Kill(match->stage[0].monsters[0]);
    RunSeconds(1.2f);
    EXPECT_EQ(match->CurrentStage()->StageNumber, 2);
    EXPECT_EQ(crate->destroyed, 1);
}

TEST_F(GameControllerTest, NextStageWaitsTimeBetweenSpawnOfGameTime) {
    match->TimeBetweenSpawn = 2.f;
    match->stage = {MakeStage(1, 1), MakeStage(2, 1)};
    match->Init();
    engine.Step();
    Kill(match->stage[0].monsters[0]);
    // Five real seconds at scale 0 add nothing to the two-second wait, so a paused game cannot
    // bring on the next wave.
    Time::timeScale = 0.f;
    RunSeconds(5.f);
    EXPECT_EQ(match->CurrentStage()->StageNumber, 1) << "the pause stops at time scale 0";
    Time::timeScale = 1.f;
    // 1.9 s and then 0.2 s bracket the wait of 2 s.
    RunSeconds(1.9f);
    EXPECT_EQ(match->CurrentStage()->StageNumber, 1);
    EXPECT_FALSE(match->stage[1].monsters[0]->activeSelf());
    RunSeconds(0.2f);
    EXPECT_EQ(match->CurrentStage()->StageNumber, 2);
    EXPECT_TRUE(match->stage[1].monsters[0]->activeSelf());

    // The last stage has the same wait before the win, which leaves time for the player to be lost
    // after the final kill.
    Kill(match->stage[1].monsters[0]);
    RunSeconds(1.9f);
    EXPECT_EQ(match->GetGameState(), GameState::Start);
    RunSeconds(0.2f);
    EXPECT_EQ(match->GetGameState(), GameState::Win);
}

// The win is there as soon as Init returns, with no frame run.
TEST_F(GameControllerTest, ALevelWithoutStagesIsWonDuringInit) {
    match->Init();
    EXPECT_EQ(match->GetGameState(), GameState::Win);
    EXPECT_EQ(Counter(), "0 / 0");
}

TEST_F(GameControllerTest, TimerCountsGameTimeOnlyAfterInit) {
    RunSeconds(1.f);
    EXPECT_EQ(match->time, 0.f);
    match->stage = {MakeStage(1, 1)};
    match->Init();
    RunSeconds(1.f);
    Time::timeScale = 0.5f;
    RunSeconds(1.f);
    // 1 s at full speed and 1 s at half speed make 1.5. The second before Init adds nothing, and
    // the tolerance is a little over one frame.
    EXPECT_NEAR(match->time, 1.5f, 0.02f);
}

// failsBefore and failsAfter are the count of losses held in GameSystem around the ending.
// failEventSent tells whether a win also reports that count.
struct ProgressCase {
    const char* name;
    GameState ending;
    int level;
    int storedCurrentLevel;  // 0: no stored value
    int failsBefore;
    int currentLevelAfter;
    int failsAfter;
    bool failEventSent;
};

class GameControllerProgressTest : public MatchFixture, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(GameControllerProgressTest, RecordsProgressAndLosses) {
    const ProgressCase& c = GetParam();
    auto* analytics = GameObject::Create("Analytics")->AddComponent<HandleFireBase>();
    analytics->debug = true;
    // 0 leaves the key unset, to play a first run.
    if (c.storedCurrentLevel) PlayerPrefs::SetInt("CurrentLevel", c.storedCurrentLevel);
    GameSystem::level_fail = c.failsBefore;
    match->SetLevel(c.level);
    match->stage = {MakeStage(1, 1)};
    match->Init();
    LogCapture log;
    // 42.7 is reported as 42: the time is cut to whole seconds, not rounded.
    match->time = 42.7f;
    match->SetGameState(c.ending);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel", 0), c.currentLevelAfter);
    EXPECT_EQ(GameSystem::level_fail, c.failsAfter);
    // The event carries the count from before the ending, so it must be sent before a win sets the
    // count back to 0.
    std::string failLine =
        "FIREBASE EVENT Fail level:" + std::to_string(c.level) + " / failcount:" + std::to_string(c.failsBefore);
    EXPECT_EQ(log.Count(failLine), c.failEventSent ? 1 : 0);
    if (c.ending == GameState::Win) {
        EXPECT_EQ(log.Count("FIREBASE EVENT Complete level:" + std::to_string(c.level) + " / timeplayed:42"), 1);
    }
}

// Progress moves only on a win at the stored level: 8 becomes 9, while a win on level 5 leaves 8.
// A loss counts only at the stored level, from 1 to 2. A win clears the count either way, but
// reports it only at the stored level and when it is above 0.
INSTANTIATE_TEST_SUITE_P(
    Endings, GameControllerProgressTest,
    ::testing::Values(ProgressCase{"WinBelowTheUnlockedLevel", GameState::Win, 5, 8, 3, 8, 0, false},
                      ProgressCase{"WinAtTheUnlockedLevelAfterTwoLosses", GameState::Win, 8, 8, 2, 9, 0, true},
                      ProgressCase{"FirstWinWithNothingStored", GameState::Win, 1, 0, 0, 2, 0, false},
                      ProgressCase{"LossBelowTheUnlockedLevel", GameState::Lose, 5, 8, 1, 8, 1, false},
                      ProgressCase{"LossAtTheUnlockedLevel", GameState::Lose, 8, 8, 1, 8, 2, false},
                      ProgressCase{"FirstLossWithNothingStoredIsNotCounted", GameState::Lose, 1, 0, 0, 0, 0, false},
                      // Regression: `Level + 1` overflowed and stored -2147483648.
                      ProgressCase{"WinOnTheHighestLevelNumberKeepsIt", GameState::Win, std::numeric_limits<int>::max(),
                                   std::numeric_limits<int>::max(), 0, std::numeric_limits<int>::max(), 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// No stars or menus are set here, so nothing delays the unlock: the button Init locked is free
// again within the SetGameState call.
TEST_F(GameControllerTest, WinRunsOnGameDoneAndUnlocksWinButtonsAfterStars) {
    int done = 0;
    match->onGameDone.AddListener([&] { ++done; });
    auto* button = CreateUIObject("Next")->AddComponent<Button>();
    match->WinButtons = {button};
    match->stage = {MakeStage(1, 1)};
    match->Init();
    EXPECT_FALSE(button->interactable());
    match->SetGameState(GameState::Win);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(button->interactable());
}

TEST_F(GameControllerTest, EndOfMatchFreezesTheGameBehindItsMenu) {
    GameObject* menu = GameObject::Create("LoseMenu");
    menu->SetActive(false);
    match->LoseMenu = menu;
    match->stage = {MakeStage(1, 1)};
    match->Init();
    match->SetGameState(GameState::Lose);
    // 1.4 s and then 0.2 s bracket the 1.5 s delay before the menu.
    RunSeconds(1.4f);
    EXPECT_FALSE(menu->activeSelf());
    RunSeconds(0.2f);
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_EQ(Time::timeScale, 0.f);
}

// A pool already in use must not be swapped for another of the same name, since objects taken from
// the first would then go back to the second. AddPool returns false and keeps the first. An
// unknown name gives null and a log line.
TEST_F(GameControllerTest, PoolRegistryKeepsTheFirstPoolOfAName) {
    auto make = [] {
        return std::make_shared<GameController::GameObjectPool>(
            [] { return Ref<GameObject>(GameObject::Create("Flash")); });
    };
    auto first = make();
    EXPECT_TRUE(match->AddPool("TankSpawnBullet", first));
    EXPECT_FALSE(match->AddPool("TankSpawnBullet", make()));
    EXPECT_EQ(match->GetPool("TankSpawnBullet"), first);

    LogCapture log;
    EXPECT_EQ(match->GetPool("Nothing"), nullptr);
    EXPECT_EQ(log.Count("Pool not found"), 1);
}

TEST_F(GameControllerTest, ReleaseGivesBackAfterTheDelayOfGameTime) {
    auto pool =
        std::make_shared<GameController::GameObjectPool>([] { return Ref<GameObject>(GameObject::Create("Flash")); });
    match->AddPool("Flash", pool);
    Ref<GameObject> flash = pool->Get();
    // The object is still out until the delay ends, so the inactive count stays 0 at 0.4 s and
    // becomes 1 by 0.6 s.
    match->Release("Flash", flash.get(), 0.5f);
    RunSeconds(0.4f);
    EXPECT_EQ(pool->CountInactive(), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(pool->CountInactive(), 1);

    LogCapture log;
    // The pool's name is looked up when the release comes due, so an unknown one gives a log line
    // here.
    match->Release("Unknown", flash.get(), 0.f);
    engine.Step();
    EXPECT_EQ(log.Count("Pool not found"), 1);
}

// The first controller stays the instance. The later one takes its whole game object with it, so
// nothing else should share that object.
TEST_F(GameControllerTest, ASecondControllerDestroysItsOwnObject) {
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<GameController>();
    engine.Step();
    EXPECT_EQ(GameController::Instance(), match);
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
}

TEST_F(GameControllerTest, PreStartClosesTheMenus) {
    GameObject* pause = GameObject::Create("PauseMenu");
    pause->AddComponent<PopupModifier>();
    match->PauseMenu = pause;
    match->SetGameState(GameState::PreStart);
    // No frame has run, so PreStart closes the menu at once, unlike resuming from a pause, which
    // lets the animation finish.
    EXPECT_FALSE(pause->activeSelf());
}
}  // namespace

namespace {
// music is the track expected during play and sting the sound expected once at the end.
struct MusicCase {
    const char* name;
    bool raidBossLevel;
    GameState ending;
    const char* music;
    const char* sting;
};

class GameControllerMusicTest : public MatchFixture, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(GameControllerMusicTest, PlaysTheLevelMusicThenTheEndingSting) {
    const MusicCase& c = GetParam();
    // The hook that installs the sounds has to be in place before the SoundManager is created.
    SoundManager::InstallSounds = GameSoundBank::EnsureInstalled;
    GameObject::Create("Sound")->AddComponent<SoundManager>();
    auto* loading = GameObject::Create("Loading Screen")->AddComponent<LoadingScreenController>();
    // The level is 9, so a list holding 9 picks the raid boss track and a list holding 10 does
    // not.
    loading->LevelWithRaidBossMusic = {c.raidBossLevel ? 9 : 10};
    match->SetLevel(9);
    match->stage = {MakeStage(1, 1)};
    match->Init();
    SoundMixer& mixer = SoundMixer::Current();
    EXPECT_TRUE(mixer.IsPlaying(c.music));
    // The two counts add up to 1, so one track was started and the other was not.
    EXPECT_EQ(mixer.PlayCount("RAIDBOSS") + mixer.PlayCount("On Play Music"), 1);
    match->SetGameState(c.ending);
    EXPECT_EQ(mixer.PlayCount(c.sting), 1);
    EXPECT_TRUE(mixer.IsPaused(c.music)) << "the music stops when the match ends";
}

// The two cases pair the tracks with different endings, so both tracks and both stings are heard
// once across the suite.
INSTANTIATE_TEST_SUITE_P(Levels, GameControllerMusicTest,
                         ::testing::Values(MusicCase{"PlainLevelWon", false, GameState::Win, "On Play Music", "win"},
                                           MusicCase{"RaidBossLevelLost", true, GameState::Lose, "RAIDBOSS", "lose"}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
