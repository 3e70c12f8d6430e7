/*
 * Checks how a singleton component finds, keeps and replaces its one instance. Adding a component
 * claims the slot, a second one logs a warning and destroys itself at the next step, and a read
 * with an empty slot searches the scene.
 */
#include <gtest/gtest.h>

#include "game/core/singleton.hpp"

namespace {
class Manager : public Singleton<Manager> {};

TEST(SingletonTest, ReadBeforeAnyInstanceWarnsThenFindsALaterOne) {
    Engine engine;
    LogCapture log;
    // A failed read is not remembered, so the later read still finds the instance.
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(log.Count("[SINGLETON] The class Manager could not be found in the scene!"), 1);
    auto* m = GameObject::Create("m")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), m);
}

TEST(SingletonTest, SecondInstanceDestroysItselfAndTheFirstStays) {
    Engine engine;
    LogCapture log;
    auto* first = GameObject::Create("first")->AddComponent<Manager>();
    // A Ref turns empty when its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> second = GameObject::Create("second");
    second->AddComponent<Manager>();
    EXPECT_EQ(log.Count("[SINGLETON] There is more than one instance of class Manager in the scene!"), 1);
    engine.Step();
    EXPECT_FALSE(second);
    // The duplicate's destruction emptied the slot; the scene search finds the first again.
    EXPECT_EQ(Manager::Instance(), first);
}

TEST(SingletonTest, SurvivesSceneChangesWhenAsked) {
    Engine engine;
    SceneManager::RegisterScene("A",
                                [] { GameObject::Create("m")->AddComponent<Manager>()->dontDestroyOnLoad = true; });
    SceneManager::RegisterScene("B", [] {});
    engine.Scenes().LoadNow("A");
    // Takes effect during the step below, unlike LoadNow above.
    SceneManager::LoadScene("B");
    engine.Step();
    EXPECT_NE(Manager::Instance(), nullptr);
}
}  // namespace
