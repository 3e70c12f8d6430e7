/*
 * Steps the shipped loading curtain through whole transitions and checks what holds at each stage.
 * A load call that is accepted freezes the game and sets `isScreenLoading`; the panels close, the
 * scene or level is made ready behind them, the panels open, and `afterLoad` fires. Tests that
 * watch this order sample the panels before each engine step and compare that with what the step
 * produced. The rest covers refused and fallback loads, the predicates that decide the time scale,
 * the toasts and the offline watch. Settings and forced offline mode must be in place before the
 * curtain is made when a test wants the watch to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "content/content.hpp"
#include "content/ui/loading_curtain.hpp"
#include "engine/core/core.hpp"
#include "engine/core/player_prefs.hpp"
#include "engine/render/render_system.hpp"
#include "game/arena/breakable_wall.hpp"
#include "game/core/game_time_scale.hpp"
#include "game/frontend/loading_screen_controller.hpp"
#include "game/frontend/tap_any_where_to_start.hpp"
#include "game/match/game_controller.hpp"
#include "game/match/match_runner.hpp"
#include "services/reachability.hpp"
#include "tests/support/files.hpp"

namespace {
// The shipped loading screen over a portrait screen whose canvas is 1920 units high, with the
// shipped content and a fresh settings folder.
class LoadingScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = test_files::UseTempDataFolder("loading-screen");
        PlayerPrefs::Load(folder);
        // Forced offline mode is static state that outlives a test, so it is cleared both here and
        // in TearDown. Otherwise one offline test could start the watch in the next.
        Reachability::ForceOffline(false);
        engine.System<RenderSystem>().SetScreenSize(1080, 1920);
        RegisterContent();
    }
    void TearDown() override {
        Reachability::ForceOffline(false);
        test_files::ReleaseDataFolder(folder);
    }
    LoadingScreenController* MakeCurtain() {
        auto* loading = CreateLoadingCurtain()->GetComponent<LoadingScreenController>();
        // One frame runs after creation so that the component has started before a test reads its
        // positions or calls it.
        engine.Step();
        return loading;
    }
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.f + 0.5f)); }
    static float TopY(LoadingScreenController* l) { return l->TopRect->anchoredPosition().y; }
    static float BottomY(LoadingScreenController* l) { return l->BottomRect->anchoredPosition().y; }
    // The comparison is exact, so a panel has to land on its target and not just near it. While
    // the panels are moving, both Closed and Open are false.
    static bool Closed(LoadingScreenController* l) {
        return TopY(l) == l->TopTargetPos && BottomY(l) == l->BottomTargetPos;
    }
    static bool Open(LoadingScreenController* l) { return TopY(l) == l->TopBasePos && BottomY(l) == l->BottomBasePos; }

    Engine engine;
    std::filesystem::path folder;
};

TEST_F(LoadingScreenTest, PanelsCloseByHalfTheCanvasFromWhereTheyRest) {
    LoadingScreenController* loading = MakeCurtain();
    EXPECT_EQ(loading->TopBasePos, 0.f);
    EXPECT_EQ(loading->BottomBasePos, 0.f);
    // Half of the 1920 unit canvas is 960, and one more unit gives 961. From a rest position of 0
    // the top panel goes to -961. The bottom one goes to 961 + 75 = 1036, so the two distances are
    // not mirror images.
    EXPECT_FLOAT_EQ(loading->index, 961.f);
    EXPECT_FLOAT_EQ(loading->TopTargetPos, -961.f);
    EXPECT_FLOAT_EQ(loading->BottomTargetPos, 1036.f);
}

TEST_F(LoadingScreenTest, OnlyTheFirstLoadingScreenLivesAndItSurvivesSceneChanges) {
    LoadingScreenController* loading = MakeCurtain();
    // Asking for a curtain again hands back the living one. The copy below is added by hand to get
    // past that and reach the component's own handling of duplicates.
    EXPECT_EQ(CreateLoadingCurtain(), loading->gameObject());
    auto* copy = GameObject::Create("Copy")->AddComponent<LoadingScreenController>();
    // The Ref turns false once its object is destroyed, which the raw pointer could not show.
    Ref<LoadingScreenController> copyRef = copy;
    SceneManager::RegisterScene("Empty", [] {});
    engine.Scenes().LoadNow("Empty");
    engine.Step();
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(LoadingScreenController::Instance(), loading);
}

TEST_F(LoadingScreenTest, ADataLevelIsBuiltInTheArenaSceneBeforeTheCurtainOpens) {
    LoadingScreenController* loading = MakeCurtain();
    int opened = 0;
    // Counting the calls, instead of setting a flag, also catches a curtain that reports its
    // opening twice.
    loading->afterLoad.AddListener([&] { ++opened; });
    LogCapture log;
    ASSERT_TRUE(loading->LoadLevel(2));
    EXPECT_TRUE(log.Contains("Load scene 2"));
    // No frame has run since the call, so the freeze and the loading flag must be set inside
    // LoadLevel itself.
    EXPECT_EQ(Time::timeScale, 0.f);
    EXPECT_TRUE(loading->isScreenLoading);

    // Keeps the state of the first frame in which the match was ready. It stays empty if that
    // never happens, and an empty value also fails the comparison with true.
    std::optional<bool> sawBuiltBehindClosedCurtain;
    for (int frame = 0; frame < 5 * 60 && loading->isScreenLoading; ++frame) {
        // The panels are sampled before the step, since the step that finishes the match might
        // also start to move them.
        bool wasClosed = Closed(loading);
        engine.Step();
        GameController* match = GameController::Instance();
        if (match && match->isInit && !sawBuiltBehindClosedCurtain) sawBuiltBehindClosedCurtain = wasClosed;
    }
    EXPECT_EQ(sawBuiltBehindClosedCurtain, true);
    EXPECT_FALSE(loading->isScreenLoading);
    EXPECT_TRUE(Open(loading));
    EXPECT_EQ(opened, 1);
    // Levels built from the level file all share the scene named "test", so the level number has
    // to be checked separately.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "test");
    ASSERT_NE(GameController::Instance(), nullptr);
    EXPECT_EQ(GameController::Instance()->Level(), 2);
    // No tap-to-start overlay holds this level, so it plays at the chosen speed.
    EXPECT_EQ(Time::timeScale, GameController::BaseTimeScale());
}

TEST_F(LoadingScreenTest, AWaitingTapToStartOverlayKeepsTheLevelFrozenOnceTheCurtainIsOpen) {
    // Makes the overlay wait for a tap even in a run without a window, so that something holds the
    // level after the curtain opens.
    TapAnyWhereToStart::SkipForHeadless = false;
    LoadingScreenController* loading = MakeCurtain();
    ASSERT_TRUE(loading->LoadLevel(1));
    float fastest = 0.f;
    for (int frame = 0; frame < 5 * 60 && loading->isScreenLoading; ++frame) {
        engine.Step();
        // The highest value over all frames is kept, so a single frame at normal speed fails the
        // test even if the game is frozen again afterwards.
        fastest = std::max(fastest, Time::timeScale);
    }
    EXPECT_FALSE(loading->isScreenLoading);
    EXPECT_EQ(fastest, 0.f);
    // The override is static, so it is cleared here to keep it from reaching the tests that
    // follow.
    TapAnyWhereToStart::SkipForHeadless.reset();
}

TEST_F(LoadingScreenTest, AHandBuiltLevelSceneStartsItsMatchBeforeTheCurtainOpens) {
    // Stands in for a level scene made by hand: a match controller with the two texts it writes
    // to, and no level data.
    SceneManager::RegisterScene("Lv 3", [] {
        auto* match = GameObject::Create("GameController")->AddComponent<GameController>();
        match->level = CreateUIObject("Level")->AddComponent<Text>("Lv 3");
        match->numberOfMonsterLeft = CreateUIObject("Counter")->AddComponent<Text>("0 / 0");
    });
    LoadingScreenController* loading = MakeCurtain();
    // Being on this list sends level 3 to its own scene "Lv 3" instead of the shared one. The log
    // line differs too: "Load level 3" here, "Load scene 2" for the data level above.
    loading->SpecialLevel = {3};
    std::optional<bool> startedBehindClosedCurtain;
    LogCapture log;
    ASSERT_TRUE(loading->LoadLevel(3));
    EXPECT_TRUE(log.Contains("Load level 3"));
    for (int frame = 0; frame < 5 * 60 && loading->isScreenLoading; ++frame) {
        bool wasClosed = Closed(loading);
        engine.Step();
        GameController* match = GameController::Instance();
        if (match && match->isInit && !startedBehindClosedCurtain) startedBehindClosedCurtain = wasClosed;
    }
    EXPECT_EQ(startedBehindClosedCurtain, true);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Lv 3");
    EXPECT_TRUE(Open(loading));
}

TEST_F(LoadingScreenTest, ASpecialLevelWithoutItsSceneIsBuiltFromTheLevelFile) {
    LoadingScreenController* loading = MakeCurtain();
    // Level 4 is listed as special but no scene "Lv 4" is registered, so the load falls back to
    // the shared scene and the level file.
    loading->SpecialLevel = {4};
    LogCapture log;
    ASSERT_TRUE(loading->LoadLevel(4));
    RunSeconds(3);
    EXPECT_TRUE(log.Contains("The scene \"Lv 4\" is not there"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "test");
    ASSERT_NE(GameController::Instance(), nullptr);
    EXPECT_EQ(GameController::Instance()->Level(), 4);
}

TEST_F(LoadingScreenTest, ALevelWithNoRecordChangesNothing) {
    LoadingScreenController* loading = MakeCurtain();
    // The scale is set to 1 first so that a freeze made before the level was looked up would show.
    Time::timeScale = 1.f;
    LogCapture log;
    EXPECT_FALSE(loading->LoadLevel(999));
    EXPECT_EQ(log.Count("Level 999 is not in the level file"), 1);
    EXPECT_FALSE(loading->isScreenLoading);
    EXPECT_EQ(Time::timeScale, 1.f);
    // A further second of frames shows that the refused call left nothing behind that would close
    // the panels later.
    RunSeconds(1);
    EXPECT_TRUE(Open(loading));
}

TEST_F(LoadingScreenTest, CallsDuringATransitionAreIgnoredAndWorkAgainOnceOpen) {
    SceneManager::RegisterScene("A", [] { GameObject::Create("In A"); });
    SceneManager::RegisterScene("B", [] { GameObject::Create("In B"); });
    LoadingScreenController* loading = MakeCurtain();
    ASSERT_TRUE(loading->LoadScene("A"));
    // After 0.3 s the first transition is still under way, which is the state the next two calls
    // need.
    RunSeconds(0.3f);
    EXPECT_FALSE(loading->LoadScene("B"));
    EXPECT_FALSE(loading->LoadLevel(1));
    RunSeconds(2);
    // The refused calls are dropped and not queued: two seconds later the scene is still "A", and
    // "B" loads when it is asked for again.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
    EXPECT_FALSE(loading->isScreenLoading);
    EXPECT_TRUE(loading->LoadScene("B"));
    RunSeconds(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
    EXPECT_NE(GameObject::Find("In B"), nullptr);
}

TEST_F(LoadingScreenTest, TheSceneIsReadyBehindTheClosedCurtainAndQueuedObjectsAreGone) {
    SceneManager::RegisterScene("A", [] { GameObject::Create("In A"); });
    LoadingScreenController* loading = MakeCurtain();
    GameObject* debris = GameObject::Create("Debris");
    // Being kept across scene changes means that the scene switch cannot be what destroys this
    // object, which leaves the `DestroyOnLoad` list as the cause.
    DontDestroyOnLoad(debris);
    Ref<GameObject> debrisRef = debris;
    loading->DestroyOnLoad.push_back(debris);
    bool readyBehindClosedCurtain = false;
    bool openedAfterReady = false;
    // Copies the flag at the moment of opening, so it ends up true only if the ready callback ran
    // before `afterLoad`.
    loading->afterLoad.AddListener([&] { openedAfterReady = readyBehindClosedCurtain; });
    ASSERT_TRUE(loading->LoadScene(
        "A", [&] { readyBehindClosedCurtain = Closed(loading) && GameObject::Find("In A") != nullptr; }));
    // The list is emptied within the LoadScene call, while the Ref is checked one frame later,
    // when the destruction has taken effect.
    EXPECT_TRUE(loading->DestroyOnLoad.empty());
    engine.Step();
    EXPECT_FALSE(debrisRef);
    EXPECT_EQ(Time::timeScale, 0.f);
    RunSeconds(2);
    EXPECT_TRUE(readyBehindClosedCurtain);
    EXPECT_TRUE(openedAfterReady);
    // The curtain leaves the game frozen for whatever the new scene starts with.
    EXPECT_EQ(Time::timeScale, 0.f);
}

// Regression: the debris a broken crate leaves never joined the list, so it lasted until its scene
// unloaded instead of going when the next load starts.
TEST_F(LoadingScreenTest, ABrokenCratesDebrisIsDestroyedWhenTheNextLoadStarts) {
    SceneManager::RegisterScene("A", [] {});
    LoadingScreenController* loading = MakeCurtain();
    GameObject* crate = Instantiate(Resources::LoadTemplate("Prefabs/Grid/Crate"), {1, 1, 0}, Vector3::zero());
    engine.Step();
    crate->GetComponent<BreakableWall>()->DestroyBox();
    RunSeconds(1.f);
    // This must stop the test on failure, because the next line takes the front of the list.
    ASSERT_EQ(loading->DestroyOnLoad.size(), 1u);
    Ref<GameObject> debris = loading->DestroyOnLoad.front();
    ASSERT_TRUE(debris);
    EXPECT_NE(debris->name.find("CrateBreak"), std::string::npos) << debris->name;
    // As with the queued object above, this rules out the scene change as the reason the debris
    // goes.
    DontDestroyOnLoad(debris.get());
    ASSERT_TRUE(loading->LoadScene("A"));
    engine.Step();
    EXPECT_FALSE(debris);
}

TEST_F(LoadingScreenTest, AnUnknownSceneReplaysTheRunningLevel) {
    LoadingScreenController* loading = MakeCurtain();
    // Starts the level without the curtain, since the fallback needs a running level to replay.
    ASSERT_TRUE(StartDataLevel(5));
    Ref<GameController> first = GameController::Instance();
    LogCapture log;
    EXPECT_TRUE(loading->LoadScene("Nowhere"));
    EXPECT_TRUE(log.Contains("The scene \"Nowhere\" is not there yet; level 5 is played again"));
    RunSeconds(3);
    ASSERT_NE(GameController::Instance(), nullptr);
    // The level number alone would look the same if nothing had happened. The dead Ref shows that
    // the old match was replaced by a new one.
    EXPECT_FALSE(first);
    EXPECT_EQ(GameController::Instance()->Level(), 5);
}

TEST_F(LoadingScreenTest, TheLoseMenuReplaysThroughTheCurtain) {
    LoadingScreenController* loading = MakeCurtain();
    ASSERT_TRUE(StartDataLevel(1));
    Ref<GameController> match = GameController::Instance();
    match->SetGameState(GameState::Lose);
    // Two seconds of frames pass in the lost state before the replay, as they would for a player
    // looking at the menu.
    RunSeconds(2);
    match->Replay();
    EXPECT_TRUE(loading->isScreenLoading);
    RunSeconds(3);
    EXPECT_FALSE(loading->isScreenLoading);
    ASSERT_NE(GameController::Instance(), nullptr);
    EXPECT_FALSE(match);
    EXPECT_EQ(GameController::Instance()->Level(), 1);
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The answers are subscribed in the order given.
struct TimeScaleCase {
    const char* name;
    std::vector<bool> answers;
    bool expected;
};

class CheckTimeScaleTest : public LoadingScreenTest, public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(CheckTimeScaleTest, TheLastPredicateDecides) {
    LoadingScreenController* loading = MakeCurtain();
    // The game is frozen first, so a scale of 1 afterwards can only come from CheckTimeScale.
    GameTimeScale::Freeze(FreezeReason::Curtain);
    for (bool answer : GetParam().answers) loading->SubscribeTimeScale([answer] { return answer; });
    EXPECT_EQ(loading->CheckTimeScale(), GetParam().expected);
    EXPECT_EQ(Time::timeScale, GetParam().expected ? 1.f : 0.f);
}

// With no answers the curtain's own predicate gives false. The two mixed cases settle the rule:
// {true, false} gives false, so one yes is not enough, and {false, true} gives true, so one no
// does not block.
INSTANTIATE_TEST_SUITE_P(Predicates, CheckTimeScaleTest,
                         ::testing::Values(TimeScaleCase{"OwnOnly", {}, false}, TimeScaleCase{"Touched", {true}, true},
                                           TimeScaleCase{"LaterUntouched", {true, false}, false},
                                           TimeScaleCase{"LaterTouched", {false, true}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingScreenTest, AToastFadesInHoldsAndFadesOutAndANewOneReplacesIt) {
    LoadingScreenController* loading = MakeCurtain();
    LogCapture log;
    loading->PopUpText("First", 1.f);
    EXPECT_TRUE(log.Contains("playi"));
    RunSeconds(0.5f);
    EXPECT_EQ(loading->cvgroup->alpha, 1.f);
    // The second toast starts half a second into the first. At 1.5 s in total it is 1 s old and
    // still fully visible; at 2.5 s it is 2 s old and gone.
    loading->PopUpText("Second", 1.f);
    EXPECT_EQ(loading->popUpText->text, "Second");
    EXPECT_TRUE(loading->isShowing);
    // The first toast would have faded out by now; the second one is still held.
    RunSeconds(1.f);
    EXPECT_EQ(loading->cvgroup->alpha, 1.f);
    RunSeconds(1.f);
    EXPECT_EQ(loading->cvgroup->alpha, 0.f);
    EXPECT_FALSE(loading->isShowing);
}

TEST_F(LoadingScreenTest, OfflineAfterTheTutorialBlocksPlayUntilTheNetworkReturns) {
    // The tutorial flag and the offline state are both set before the curtain is made, because the
    // watch decides at its start whether to run.
    PlayerPrefs::SetInt("tut", 1);
    Reachability::ForceOffline(true);
    LoadingScreenController* loading = MakeCurtain();
    LogCapture log;
    RunSeconds(4);
    // Every toast logs one line: at least one "No Internet!" a second.
    EXPECT_GE(log.Count("playi"), 4);
    EXPECT_EQ(loading->popUpText->text, "No Internet!");
    EXPECT_TRUE(loading->BlockPanel->activeSelf());
    Reachability::ForceOffline(false);
    // Slightly more than a second, so that the check, which runs about once a second, is sure to
    // come round after the network returns.
    RunSeconds(1.1f);
    EXPECT_EQ(loading->popUpText->text, "Internet Connected!");
    EXPECT_FALSE(loading->BlockPanel->activeSelf());
}

// Regression: every 3 s the watch started another endless check beside the running ones, so the
// toasts multiplied the longer the device stayed offline.
TEST_F(LoadingScreenTest, AnHourOfflineKeepsOneCheckRunning) {
    PlayerPrefs::SetInt("tut", 1);
    Reachability::ForceOffline(true);
    MakeCurtain();
    LogCapture log;
    RunSeconds(60);
    // One toast a second for 60 s gives about 60, with a little room for the start. A new endless
    // check every 3 s would give 60 + 57 + ... + 3 = 630, far above the upper bound.
    EXPECT_GE(log.Count("playi"), 58);
    EXPECT_LE(log.Count("playi"), 61) << "one \"No Internet!\" a second, not one per check started";
}

TEST_F(LoadingScreenTest, TheWatchNeverRunsInAProcessStartedBeforeTheTutorialWasDone) {
    Reachability::ForceOffline(true);
    LoadingScreenController* loading = MakeCurtain();
    // The flag is stored after the curtain has started, so being offline for four more seconds
    // neither blocks play nor shows a toast.
    PlayerPrefs::SetInt("tut", 1);
    RunSeconds(4);
    EXPECT_FALSE(loading->BlockPanel->activeSelf());
    EXPECT_EQ(loading->popUpText->text, "");
}
}  // namespace
