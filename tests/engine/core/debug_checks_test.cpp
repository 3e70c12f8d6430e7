#include <gtest/gtest.h>

#include "engine/core/core.hpp"

// Debug builds stop at the misuse instead of reading through a null pointer; release builds keep
// the checks out, so these run only where they are compiled in.
#ifndef NDEBUG
namespace {
class Probe : public Component {};

TEST(DebugChecksDeathTest, UsingTheEngineWhenNoneRunsStops) { EXPECT_DEATH(Engine::Current(), "no Engine is running"); }

TEST(DebugChecksDeathTest, ReadingADestroyedObjectThroughItsHandleStops) {
    EXPECT_DEATH(
        {
            Engine engine;
            Ref<GameObject> gone = GameObject::Create("gone");
            Destroy(gone.get());
            engine.Step();
            gone->SetActive(false);
        },
        "empty handle");
}

TEST(DebugChecksDeathTest, AComponentOnNoObjectStops) {
    EXPECT_DEATH(
        {
            Engine engine;
            Probe loose;
            loose.transform();
        },
        "not attached");
}
}  // namespace
#endif
