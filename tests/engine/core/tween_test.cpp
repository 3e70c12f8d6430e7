/*
 * Checks single tweens: timing, delay, loops, pausing, killing, callbacks and lifetime. Most tests
 * animate one fixture float and tick the tween manager directly, giving it scaled and unscaled
 * time separately where the difference matters. The manager keeps a running tween alive, so tests
 * may drop their handle, and it lets go once the tween ends. The callback counters show that
 * completion happens once, even when a callback kills tweens while the manager is in the middle of
 * a tick.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/tween/tweening.hpp"

namespace {
class TweenTest : public ::testing::Test {
protected:
    Engine engine;
    TweenManager& manager = engine.System<TweenManager>();
    float value = 0.f;
    int completions = 0;
    int updates = 0;

    // The getter and setter work on the fixture's value, so tweens made here share one target. The
    // end is absolute, and the start is read from value once the tween begins.
    std::shared_ptr<Tweener<float>> ValueTo(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            ->SetEase(Ease::Linear)
            ->OnComplete([this] { ++completions; })
            ->OnUpdate([this] { ++updates; });
    }
    // Ticks the manager directly with the same scaled and unscaled time; steps are exact in binary.
    void Run(float seconds, float step = 0.125f) {
        for (float t = 0.f; t < seconds; t += step) manager.Tick(step, step);
    }
};

TEST_F(TweenTest, PlaysFromStartToExactlyTheEndAndCompletesOnce) {
    auto tween = ValueTo(1.f, 1.f);
    std::vector<float> seen;
    tween->OnUpdate([&] { seen.push_back(value); });
    Run(0.5f, 0.25f);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_TRUE(tween->IsPlaying());
    // Runs half a second longer than the tween needs. The list of four values below shows that no
    // update comes after the end.
    Run(1.f, 0.25f);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, AwkwardValuesAndFrameTimesStillLandExactlyOnTheEnd) {
    value = 0.1f;
    ValueTo(0.3f, 0.7f)->SetEase(Ease::OutCubic);
    for (int i = 0; i < 60; ++i) manager.Tick(1.f / 60.f, 1.f / 60.f);
    // Start plus difference can miss 0.3 by a rounding error, so the last step has to write the
    // end value itself.
    EXPECT_EQ(value, 0.3f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, WaitsOutItsDelayAndReadsItsStartValueOnlyThen) {
    value = 5.f;
    auto tween = ValueTo(10.f, 1.f)->SetDelay(0.5f);
    Run(0.25f);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(tween->IsPlaying());
    value = 7.f;  // someone else moves the value before the tween begins
    Run(0.5f);
    // At 0.75 s the tween is 0.25 s past its delay: 7 plus a quarter of the 3 left to go is 7.75.
    // Elapsed leaves the delay out.
    EXPECT_FLOAT_EQ(value, 7.75f);
    EXPECT_FLOAT_EQ(tween->Elapsed(), 0.25f);
}

// One loop setup run for a given number of seconds, with the value expected then and whether the
// tween should have ended.
struct LoopCase {
    LoopType type;
    int loops;
    float at;
    float expected;
    bool finished;
};

TEST_F(TweenTest, LoopsRestartGoBackAndForthOrCarryOn) {
    // Each pass takes 1 s from 0 to 10. At 1.25 s the second pass is a quarter done: 2.5 from the
    // start again, 7.5 on the way back, or 12.5 carrying on. An even number of Yoyo loops ends at
    // the start value, an odd number at the end value.
    const LoopCase cases[] = {
        {LoopType::Restart, 2, 1.25f, 2.5f, false},
        {LoopType::Yoyo, 2, 1.25f, 7.5f, false},
        {LoopType::Incremental, 2, 1.25f, 12.5f, false},
        {LoopType::Restart, 2, 2.f, 10.f, true},
        {LoopType::Yoyo, 2, 2.f, 0.f, true},
        {LoopType::Yoyo, 3, 3.f, 10.f, true},
        {LoopType::Incremental, 3, 3.f, 30.f, true},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " x" + std::to_string(c.loops));
        value = 0.f;
        completions = 0;
        auto tween = ValueTo(10.f, 1.f)->SetLoops(c.loops, c.type);
        Run(c.at);
        EXPECT_FLOAT_EQ(value, c.expected);
        EXPECT_EQ(tween->IsActive(), !c.finished);
        EXPECT_EQ(completions, c.finished ? 1 : 0);
        tween->Kill();
    }
}

TEST_F(TweenTest, OneLongFrameCanCrossSeveralLoops) {
    auto tween = ValueTo(10.f, 1.f)->SetLoops(3, LoopType::Incremental);
    // Two whole passes add 20 and half of the third adds 5.
    manager.Tick(2.5f, 2.5f);
    EXPECT_FLOAT_EQ(value, 25.f);
    EXPECT_EQ(tween->CompletedLoops(), 2);
    // Far more time than is left: the surplus is dropped, so the value stops at three passes and
    // completion is reported once.
    manager.Tick(10.f, 10.f);
    EXPECT_FLOAT_EQ(value, 30.f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteAndReportTheirProgress) {
    auto tween = ValueTo(1.f, 2.f)->SetLoops(-1);
    // A hundred loops of 2 s and half of the next one. For an endless tween the percentage refers
    // to the current loop, as the whole has no finite length.
    Run(201.f);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tween->CompletedLoops(), 100);
    EXPECT_FLOAT_EQ(tween->ElapsedPercentage(), 0.5f);
    EXPECT_EQ(tween->Duration(), std::numeric_limits<float>::infinity());

    auto counted = ValueTo(1.f, 2.f)->SetLoops(2);
    Run(1.f);
    EXPECT_FLOAT_EQ(counted->Duration(), 4.f);
    EXPECT_FLOAT_EQ(counted->Duration(false), 2.f);
    // One second is a quarter of the 4 s total but half of a single 2 s loop, which is what
    // passing false asks for.
    EXPECT_FLOAT_EQ(counted->ElapsedPercentage(), 0.25f);
    EXPECT_FLOAT_EQ(counted->ElapsedPercentage(false), 0.5f);
}

TEST_F(TweenTest, UnscaledTweensUseTheUnscaledTime) {
    float scaled = 0.f;
    auto unscaledTween = ValueTo(1.f, 1.f)->SetUpdate(true);
    auto scaledTween = Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.f, 1.f);
    // A frame with the game stopped: no scaled time, half a second of unscaled time.
    manager.Tick(0.f, 0.5f);
    EXPECT_GT(value, 0.f);
    EXPECT_EQ(scaled, 0.f);
    EXPECT_EQ(scaledTween->Elapsed(), 0.f);
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndOnItsFirstFrame) {
    ValueTo(4.f, 0.f);
    // Elapsed time cannot be divided by a zero duration, so even the smallest tick has to count as
    // the end.
    manager.Tick(0.01f, 0.01f);
    EXPECT_EQ(value, 4.f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillStopsWhereItIsOrCompletes) {
    struct Case {
        bool complete;
        float expected;
        int completions;
    };
    for (Case c : {Case{false, 0.25f, 0}, Case{true, 1.f, 1}}) {
        SCOPED_TRACE(c.complete);
        value = 0.f;
        completions = 0;
        auto tween = ValueTo(1.f, 1.f);
        Run(0.25f);
        tween->Kill(c.complete);
        // Time goes on after the kill to show that the dead tween no longer writes.
        Run(1.f);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(completions, c.completions);
        EXPECT_FALSE(tween->IsActive());
        // A second kill must not complete the tween again, whichever way it died first.
        tween->Kill(true);
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(TweenTest, CompletingReadsTheStartOfATweenStillInItsDelayAndEndsTheCurrentEndlessLoop) {
    value = 2.f;
    auto waiting = ValueTo(3.f, 1.f)->SetDelay(5.f)->SetLoops(2, LoopType::Incremental);
    // The start, 2, is read only now. Each loop adds 1, so completing both ends at 4 rather than
    // at the 3 asked for.
    waiting->Kill(true);
    EXPECT_EQ(value, 4.f);

    value = 0.f;
    auto spinning = ValueTo(1.f, 1.f)->SetLoops(-1, LoopType::Incremental);
    Run(2.5f);
    // At 2.5 s the third loop is under way. An endless tween has no last loop, so completing
    // finishes this one, at 3.
    spinning->Kill(true);
    EXPECT_EQ(value, 3.f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, KillingFromItsOwnCallbacksIsSafe) {
    struct Case {
        bool inComplete;
        bool complete;
        float expected;
        int completions;
    };
    // A plain kill from the first update stops at 0.125. A completing kill jumps to 1, and a
    // completing kill from inside OnComplete must not call OnComplete again.
    const Case cases[] = {{false, false, 0.125f, 0}, {false, true, 1.f, 1}, {true, true, 1.f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.inComplete) + std::to_string(c.complete));
        value = 0.f;
        completions = 0;
        auto tween = ValueTo(1.f, 1.f);
        // A raw pointer, so that the callback does not keep the tween alive. It is valid when
        // used, as the callback runs only while the manager plays the tween.
        Tween* raw = tween.get();
        if (c.inComplete)
            tween->OnComplete([&, raw] {
                ++completions;
                raw->Kill(c.complete);
            });
        else tween->OnUpdate([&, raw] { raw->Kill(c.complete); });
        tween.reset();  // only the manager holds it now
        Run(2.f);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(manager.ActiveCount(), 0);
    }
}

TEST_F(TweenTest, KillingEverythingFromACallbackCompletesEachTweenOnce) {
    float a = 0.f, b = 0.f;
    int bDone = 0;
    auto first = ValueTo(1.f, 1.f);
    // On the first tick this completes all three tweens, including the one being updated. The
    // OnComplete of b then calls KillAll again inside the first call, and neither call may
    // complete a tween twice.
    first->OnUpdate([] { Tweens::KillAll(true); });
    Tweens::To([&] { return a; }, [&](float v) { a = v; }, 5.f, 3.f);
    Tweens::To([&] { return b; }, [&](float v) { b = v; }, 7.f, 3.f)->OnComplete([&] {
        ++bDone;
        Tweens::KillAll(true);
    });
    Run(1.f);
    EXPECT_EQ(value, 1.f);
    EXPECT_EQ(a, 5.f);
    EXPECT_EQ(b, 7.f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(bDone, 1);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, KillingEverythingWithoutCompletingLeavesValuesWhereTheyAre) {
    float other = 0.f;
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.f, 1.f)->SetEase(Ease::Linear);
    ValueTo(1.f, 1.f);
    Run(0.5f);
    EXPECT_EQ(Tweens::KillAll(), 2);
    Run(1.f);
    EXPECT_EQ(other, 0.5f);
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, TweensMadeInACallbackStartOnTheNextFrame) {
    float back = 0.f;
    std::shared_ptr<Tween> second;
    ValueTo(1.f, 0.25f)->OnComplete([&] {
        second = Tweens::To([&] { return back; }, [&](float v) { back = v; }, 1.f, 0.5f)->SetEase(Ease::Linear);
    });
    manager.Tick(0.25f, 0.25f);
    ASSERT_TRUE(second);
    EXPECT_EQ(back, 0.f);
    // Only the new tween is left. It was added during the tick but not advanced by it, or back
    // would already be 0.5.
    EXPECT_EQ(manager.ActiveCount(), 1);
    manager.Tick(0.25f, 0.25f);
    EXPECT_EQ(back, 0.5f);
}

TEST_F(TweenTest, KillsByIdOnlyTheTweensCarryingIt) {
    float other = 0.f;
    ValueTo(1.f, 1.f)->SetId("ui");
    ValueTo(2.f, 1.f)->SetId("ui");
    auto game = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.f, 1.f)->SetId("game");
    EXPECT_EQ(Tweens::Kill("ui"), 2);
    // Killed tweens no longer count, even if the manager has not ticked since.
    EXPECT_EQ(Tweens::Kill("ui"), 0);
    EXPECT_TRUE(game->IsActive());
}

TEST_F(TweenTest, PausedTweensHoldStillUntilPlayedAgain) {
    auto tween = ValueTo(1.f, 1.f);
    Run(0.25f);
    tween->Pause();
    Run(1.f);
    EXPECT_EQ(value, 0.25f);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_FALSE(tween->IsPlaying());
    tween->Play();
    // The second spent paused is not made up: play goes on from 0.25 and reaches 0.5.
    Run(0.25f);
    EXPECT_EQ(value, 0.5f);
}

TEST_F(TweenTest, VectorAndColourTweensMoveEveryComponent) {
    Vector3 position{0, 0, 0};
    Color colour = Color::white();
    Tweens::To([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3(2, -4, 8), 1.f)
        ->SetEase(Ease::Linear);
    Tweens::To([&] { return colour; }, [&](Color c) { colour = c; }, Color::clear(), 1.f)->SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_EQ(position, Vector3(1, -2, 4));
    EXPECT_EQ(colour, Color(0.5f, 0.5f, 0.5f, 0.5f));
    Run(0.5f);
    EXPECT_EQ(colour, Color::clear());
}

TEST_F(TweenTest, ADeadTweenLetsGoOfWhatItsCallbacksHeld) {
    auto held = std::make_shared<int>(1);
    std::weak_ptr<int> watch = held;
    auto tween = ValueTo(1.f, 0.25f);
    std::weak_ptr<Tween> self = tween;
    // The callback keeps both the tween and the data alive: a cycle unless the tween lets go.
    tween->OnComplete([held, tween] {});
    held.reset();
    tween.reset();
    // Completion has to drop the callbacks and the manager has to drop the tween. If either
    // failed, one of the weak pointers would still be alive.
    Run(0.5f);
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(self.expired());
}

// Uses no fixture, because the fixture would create an engine. The caller still gets a tween
// rather than null, so chained calls keep working.
TEST(TweenWithoutEngineTest, SaysSoAndDoesNotPlay) {
    LogCapture log;
    float v = 0.f;
    auto tween = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f);
    ASSERT_TRUE(tween);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
    EXPECT_EQ(Tweens::KillAll(), 0);
}
}  // namespace
