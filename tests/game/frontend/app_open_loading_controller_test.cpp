// The start-up controller: the bar follows the share of ready sleepers, the next scene is chosen by
// "tut", a sleeper that never gets ready cannot hold the game, and queued actions run after loads.
#include "game/frontend/app_open_loading_controller.hpp"

#include <gtest/gtest.h>

#include "game/core/scene_names.hpp"
#include "game/frontend/sleeper.hpp"
#include "tests/game/frontend/front_end_fixture.hpp"

namespace {
class FakeSleeper : public ISleeper {
public:
    bool ready = false;
    bool ReadyToWakeUp() const override { return ready; }
};

class StartUpTest : public FrontEndFixture {
protected:
    // A start-up controller with a bar and pointer of its own and the curtain beside it.
    AppOpenLoadingController* MakeController() {
        CreateGameWideObjects();
        GameObject* screen = CreateUIObject("Start Up");
        auto* controller = screen->AddComponent<AppOpenLoadingController>();
        auto* bar = CreateUIObject("Bar", screen->transform())->AddComponent<Image>();
        bar->rectTransform()->sizeDelta = {900, 40};
        bar->rectTransform()->SetAnchoredPosition({0, -300});
        bar->SetFillAmount(0.f);
        auto* pointer = CreateUIObject("Pointer", screen->transform())->AddComponent<Image>();
        pointer->rectTransform()->SetAnchoredPosition({-450, -300});
        controller->LoadingPercentage = bar;
        controller->LoadingPointer = pointer;
        return controller;
    }
    FakeSleeper sleepers[3];
};

TEST_F(StartUpTest, TheBarHeadsForTheShareOfReadySleepersAndThePointerRidesOnIt) {
    AppOpenLoadingController* controller = MakeController();
    for (FakeSleeper& s : sleepers) controller->AssignAlarm(s);
    sleepers[1].ready = true;
    RunSeconds(1.5f);
    EXPECT_NEAR(controller->LoadingPercentage->fillAmount(), 1.f / 3.f, 0.01f);
    float fill = controller->LoadingPercentage->fillAmount();
    EXPECT_NEAR(controller->x->anchoredPosition().x, -450.f + fill * 900.f, 0.5f);
    EXPECT_FALSE(controller->isEveryoneWakeUp);

    // A sleeper that stops being ready lowers the target again.
    sleepers[1].ready = false;
    RunSeconds(1.5f);
    EXPECT_NEAR(controller->LoadingPercentage->fillAmount(), 0.f, 0.01f);
}

TEST_F(StartUpTest, TheNextSceneIsTheTutorialUnlessItWasOpened) {
    struct Case {
        std::optional<int> tut;
        const char* scene;
    };
    for (const Case& c : {Case{std::nullopt, SceneNames::Tutorial}, Case{0, SceneNames::Tutorial},
                          Case{1, SceneNames::GameMenu}, Case{2, SceneNames::Tutorial}}) {
        SCOPED_TRACE(c.scene);
        PlayerPrefs::DeleteAll();
        if (c.tut) PlayerPrefs::SetInt("tut", *c.tut);
        engine.Scenes().LoadNow(SceneNames::StartUp);
        for (int frame = 0; frame < 15 * 60 && SceneManager::ActiveSceneName() == SceneNames::StartUp; ++frame)
            engine.Step();
        EXPECT_EQ(SceneManager::ActiveSceneName(), c.scene);
        RunUntilLoaded();
    }
}

TEST_F(StartUpTest, ASleeperThatNeverGetsReadyHoldsTheStartUpOnlyUntilTheBound) {
    AppOpenLoadingController* controller = MakeController();
    controller->AssignAlarm(sleepers[0]);
    LogCapture log;
    RunSeconds(controller->MaxWaitSeconds - 0.5f);
    EXPECT_FALSE(controller->isEveryoneWakeUp);
    RunSeconds(1.f);
    EXPECT_TRUE(controller->isEveryoneWakeUp);
    EXPECT_TRUE(log.Contains("Start-up: 1 of 1 services not ready after 10 s; going on without them"));
    EXPECT_TRUE(LoadingScreenController::Instance()->isScreenLoading);
}

TEST_F(StartUpTest, CheckAlarmCountsReadySleepersAndIgnoresLateOnes) {
    AppOpenLoadingController* controller = MakeController();
    EXPECT_EQ(controller->CheckAlarm(), 1.f) << "no sleeper at all counts as everyone awake";
    controller->isAlarmPlayed = false;
    for (FakeSleeper& s : sleepers) {
        s.ready = true;
        controller->AssignAlarm(s);
    }
    EXPECT_EQ(controller->CheckAlarm(), 1.f);
    EXPECT_TRUE(controller->isAlarmPlayed);
    FakeSleeper late;
    controller->AssignAlarm(late);
    EXPECT_EQ(controller->SubscriberCount, 3);
    EXPECT_EQ(controller->CheckAlarm(), 1.f);
}

TEST_F(StartUpTest, QueuedActionsRunEachTimeTheCurtainHasOpenedOnANewScene) {
    int runs = 0;
    Sleeper::ThingToDoBeforeWakeUp([&] { ++runs; });
    PlayerPrefs::SetInt("tut", 1);
    engine.Scenes().LoadNow(SceneNames::StartUp);
    for (int frame = 0; frame < 15 * 60 && !AppOpenLoadingController::EveryoneWokeUp(); ++frame) engine.Step();
    RunUntilLoaded();
    EXPECT_EQ(runs, 1);
    ASSERT_TRUE(LoadingScreenController::Instance()->LoadScene(SceneNames::LevelPicker));
    RunUntilLoaded();
    EXPECT_EQ(runs, 2);

    // The start-up opened a second time hooks the queue no second time: one run per opening.
    ASSERT_TRUE(LoadingScreenController::Instance()->LoadScene(SceneNames::StartUp));
    RunUntilLoaded();
    EXPECT_EQ(runs, 3);
    for (int frame = 0; frame < 15 * 60 && SceneManager::ActiveSceneName() == SceneNames::StartUp; ++frame)
        engine.Step();
    RunUntilLoaded();
    EXPECT_EQ(runs, 4);
}

// Regression: the start-up's "woken up" and the queued actions were kept for the whole process, so
// the next engine (the next run in the same process) began awake, with the last run's actions queued.
TEST(StartUpLifetimeTest, ANewEngineStartsAsleepWithNothingQueued) {
    int runs = 0;
    {
        Engine earlier;
        LogCapture log;
        GameObject::Create("Start Up")->AddComponent<AppOpenLoadingController>();
        Sleeper::ThingToDoBeforeWakeUp([&] { ++runs; });
        earlier.RunFrames(2);
        ASSERT_TRUE(AppOpenLoadingController::EveryoneWokeUp());
    }
    Engine later;
    EXPECT_FALSE(AppOpenLoadingController::EveryoneWokeUp());
    Sleeper::InvokeAll();
    EXPECT_EQ(runs, 0);
}
}  // namespace
