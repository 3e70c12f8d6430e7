/*
 * Drives scene changes through a real Engine, one frame at a time. LoadScene and LoadSceneAsync
 * only make a request; the switch happens while the engine steps, so the tests look at the world
 * before and after Step. Objects are found by name or component type to see which scene is alive.
 */
#include <gtest/gtest.h>

#include "engine/core/core.hpp"

namespace {
// Counts only the destructions that happen while a scene is being unloaded. The counter is static,
// so SetUp resets it for each test.
class UnloadWatcher : public Component {
public:
    static inline int destroyedWhileUnloading = 0;
    void OnDestroy() override {
        if (SceneManager::IsSceneUnloading()) ++destroyedWhileUnloading;
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        UnloadWatcher::destroyedWhileUnloading = 0;
        SceneManager::RegisterScene("One", [] { GameObject::Create("in one")->AddComponent<UnloadWatcher>(); });
        SceneManager::RegisterScene("Two", [] { GameObject::Create("in two"); });
        // LoadNow switches at once, so the tests begin with "One" active without stepping a frame.
        engine.Scenes().LoadNow("One");
    }
    Engine engine;
};

TEST_F(SceneTest, LoadSwitchesAtTheEndOfTheFrameAndKeepsSurvivors) {
    GameObject* keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    SceneManager::LoadScene("Two");
    // The request alone destroys nothing; "in one" lives until the frame is stepped.
    EXPECT_NE(GameObject::Find("in one"), nullptr);
    engine.Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");
    EXPECT_EQ(GameObject::Find("in one"), nullptr);
    EXPECT_NE(GameObject::Find("in two"), nullptr);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(UnloadWatcher::destroyedWhileUnloading, 1);
    EXPECT_FALSE(SceneManager::IsSceneUnloading());
}

TEST_F(SceneTest, AsyncLoadCompletesOnALaterFrame) {
    auto op = SceneManager::LoadSceneAsync("Two");
    EXPECT_FALSE(op->isDone);
    engine.Step();
    EXPECT_FALSE(op->isDone);
    // The first step stops at 0.9 with the scene still waiting to be activated, and the second
    // completes it.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    engine.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");
}

TEST_F(SceneTest, AsyncLoadWaitsForActivation) {
    auto op = SceneManager::LoadSceneAsync("Two");
    op->allowSceneActivation = false;
    engine.RunFrames(5);
    // Five frames are more than the two a free load needs, so it is the flag that holds the switch
    // back.
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "One");
    op->allowSceneActivation = true;
    engine.RunFrames(2);
    EXPECT_TRUE(op->isDone);
}

TEST_F(SceneTest, UnknownSceneLogsAnErrorAndChangesNothing) {
    LogCapture log;
    SceneManager::LoadScene("Nowhere");
    engine.Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "One");
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
}

TEST_F(SceneTest, FindsObjectsByNameAndByComponentType) {
    EXPECT_NE(FindObjectOfType<UnloadWatcher>(), nullptr);
    // Inactive objects are hidden from Find and from the plain type search; passing true includes
    // them.
    GameObject::Find("in one")->SetActive(false);
    EXPECT_EQ(FindObjectOfType<UnloadWatcher>(), nullptr);
    EXPECT_NE(FindObjectOfType<UnloadWatcher>(true), nullptr);
    EXPECT_EQ(GameObject::Find("in one"), nullptr);
}
}  // namespace
