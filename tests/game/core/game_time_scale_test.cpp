// The time scale's one owner: the game runs at the chosen speed only while nothing freezes it.
#include "game/core/game_time_scale.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/core.hpp"

namespace {
using enum FreezeReason;

// One call to make on the time scale. Freeze and Release use only the reason, Speed only the
// number.
struct Step {
    enum Kind { Freeze, Release, Speed } kind;
    FreezeReason reason = Curtain;
    float speed = 0.f;
};
Step Hold(FreezeReason r) { return {Step::Freeze, r}; }
Step LetGo(FreezeReason r) { return {Step::Release, r}; }
// Curtain merely fills the reason's place here; a speed step never reads it.
Step Speed(float s) { return {Step::Speed, Curtain, s}; }

struct Case {
    const char* name;
    std::vector<Step> steps;
    float timeScale;
};

// Reasons act as a set, not as a counter, and a speed chosen during a freeze is remembered.
// Holding PauseMenu and choosing 2 gives a scale of 0; letting PauseMenu go then gives 2.
TEST(GameTimeScaleTest, TheGameRunsAtTheChosenSpeedOnlyWhenNoReasonHoldsIt) {
    const Case cases[] = {
        {"nothing held", {}, 1.f},
        {"a chosen speed", {Speed(2.f)}, 2.f},
        {"an interstitial closing while the curtain is shut",
         {Hold(Curtain), Hold(FullScreenAd), LetGo(FullScreenAd)},
         0.f},
        {"the curtain opening under an ad", {Hold(FullScreenAd), Hold(Curtain), LetGo(Curtain)}, 0.f},
        {"a pause resumed while tap-to-start waits", {Hold(TapToStart), Hold(PauseMenu), LetGo(PauseMenu)}, 0.f},
        {"a pause resumed over the end sequence", {Hold(EndSequence), Hold(PauseMenu), LetGo(PauseMenu)}, 0.f},
        {"the speed changed while frozen", {Hold(PauseMenu), Speed(2.f)}, 0.f},
        {"the speed changed while frozen, then resumed", {Hold(PauseMenu), Speed(2.f), LetGo(PauseMenu)}, 2.f},
        {"a reason held twice is let go once", {Hold(PauseMenu), Hold(PauseMenu), LetGo(PauseMenu)}, 1.f},
        {"letting go of a reason never held", {Speed(0.5f), LetGo(Curtain)}, 0.5f},
        {"every reason let go",
         {Speed(2.f), Hold(Curtain), Hold(TapToStart), Hold(PauseMenu), Hold(FullScreenAd), Hold(EndSequence),
          LetGo(EndSequence), LetGo(Curtain), LetGo(FullScreenAd), LetGo(TapToStart), LetGo(PauseMenu)},
         2.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case, since several cases end with a reason still held or a speed
        // other than 1.
        Engine engine;
        for (const Step& step : c.steps) {
            if (step.kind == Step::Freeze) GameTimeScale::Freeze(step.reason);
            else if (step.kind == Step::Release) GameTimeScale::Release(step.reason);
            else GameTimeScale::SetSpeed(step.speed);
        }
        EXPECT_EQ(Time::timeScale, c.timeScale);
        // Works as a check because no case chooses speed 0, so an expected 0 can come only from a
        // freeze.
        EXPECT_EQ(GameTimeScale::IsFrozen(), c.timeScale == 0.f);
    }
}

TEST(GameTimeScaleTest, ANewEngineStartsUnfrozenAtSpeedOne) {
    {
        Engine engine;
        GameTimeScale::SetSpeed(2.f);
        // Left held on purpose: this engine ends at the closing brace while frozen at speed 2, and
        // neither may reach the next one.
        GameTimeScale::Freeze(Curtain);
    }
    Engine engine;
    EXPECT_FALSE(GameTimeScale::IsFrozenBy(Curtain));
    EXPECT_EQ(GameTimeScale::Speed(), 1.f);
    EXPECT_EQ(Time::timeScale, 1.f);
}
}  // namespace
