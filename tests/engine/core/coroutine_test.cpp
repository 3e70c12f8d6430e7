/*
 * Follows coroutines on components through engine frames of 1/60 s. StartCoroutine runs the body
 * at once up to its first wait, and later steps resume it when that wait is over. Waits may count
 * game time or real time, or test a condition, and a coroutine may await another. Bodies append to
 * a log or count steps, so the tests can tell in which frame each part ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/core.hpp"

namespace {
class Runner : public Component {
public:
    std::vector<std::string> log;
    bool flag = false;

    Coroutine Inner() {
        log.push_back("inner start");
        co_await NextFrame();
        log.push_back("inner end");
    }
    Coroutine Sequence() {
        log.push_back("begin");
        co_await WaitForSeconds(1.f);
        log.push_back("after game second");
        // Inner runs inside this coroutine: it starts without a frame's delay, and the lines below
        // go on in the same step in which it ends.
        co_await Inner();
        log.push_back("after inner");
        co_await WaitUntil([this] { return flag; });
        log.push_back("after flag");
    }
    Coroutine Realtime() {
        co_await WaitForSecondsRealtime(0.5f);
        log.push_back("real");
    }
};

class CoroutineTest : public ::testing::Test {
protected:
    Engine engine;
    // Declared after the engine, so the engine already exists when this object is created.
    Runner* runner = GameObject::Create("r")->AddComponent<Runner>();
};

TEST_F(CoroutineTest, RunsAtOnceUntilTheFirstWaitThenStepByStep) {
    runner->StartCoroutine(runner->Sequence());
    EXPECT_EQ(runner->log, (std::vector<std::string>{"begin"}));
    // 59 frames fall just short of 1 s; the 60th ends the wait and also runs Inner up to its own
    // wait.
    engine.RunFrames(59);
    EXPECT_EQ(runner->log.size(), 1u);
    engine.Step();
    EXPECT_EQ(runner->log, (std::vector<std::string>{"begin", "after game second", "inner start"}));
    engine.Step();
    EXPECT_EQ(runner->log.back(), "after inner");
    engine.RunFrames(5);
    EXPECT_EQ(runner->log.back(), "after inner");
    runner->flag = true;
    engine.Step();
    EXPECT_EQ(runner->log.back(), "after flag");
    EXPECT_EQ(engine.Coroutines().RunningCount(), 0);
}

TEST_F(CoroutineTest, GameTimeWaitsHoldAtTimeScaleZeroButRealTimeWaitsDoNot) {
    Time::timeScale = 0;
    runner->StartCoroutine(runner->Sequence());
    runner->StartCoroutine(runner->Realtime());
    engine.RunFrames(120);
    // Two real seconds pass, four times the realtime wait, while Sequence still sits in its first
    // wait because game time has not moved.
    EXPECT_EQ(runner->log, (std::vector<std::string>{"begin", "real"}));
}

TEST_F(CoroutineTest, DeactivationStopsCoroutinesForGood) {
    runner->StartCoroutine(runner->Sequence());
    runner->gameObject()->SetActive(false);
    // Reactivating brings nothing back. The 120 frames would take a surviving Sequence well past
    // its 1 s wait.
    runner->gameObject()->SetActive(true);
    engine.RunFrames(120);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"begin"}));
}

TEST_F(CoroutineTest, InactiveObjectRefusesToStartOne) {
    LogCapture log;
    runner->gameObject()->SetActive(false);
    EXPECT_EQ(runner->StartCoroutine(runner->Sequence()), 0);
    // Even "begin" is absent: calling Sequence() only makes the coroutine, and its body doesn't
    // run until it is started. The id 0 marks the refusal.
    EXPECT_TRUE(runner->log.empty());
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
}

class SelfStopper : public Component {
public:
    int steps = 0;
    Coroutine Loop() {
        for (;;) {
            ++steps;
            // The body carries on to the co_await after this call returns, so stopping a coroutine
            // from within must not free its frame while it is still running.
            if (steps == 3) gameObject()->SetActive(false);
            co_await NextFrame();
        }
    }
};

TEST(CoroutineSelfStop, ACoroutineMayDeactivateItsOwnObject) {
    Engine engine;
    auto* s = GameObject::Create("s")->AddComponent<SelfStopper>();
    s->StartCoroutine(s->Loop());
    engine.RunFrames(10);
    EXPECT_EQ(s->steps, 3);
}

TEST_F(CoroutineTest, InvokeCallsLaterInGameTime) {
    int called = 0;
    runner->Invoke([&] { ++called; }, 0.25f);
    // 14 frames are 0.233 s and 16 are 0.267 s. Frame 15 lands on 0.25 s itself, where rounding
    // could decide, so it is not checked.
    engine.RunFrames(14);
    EXPECT_EQ(called, 0);
    engine.RunFrames(2);
    EXPECT_EQ(called, 1);
}
}  // namespace

namespace {
class Counter : public Component {
public:
    bool go = false;
    Coroutine Waits(int* steps) {
        co_await WaitWhile([this] { return !go; });
        ++*steps;
        // Already true when reached, since steps has just become 1. The test therefore allows two
        // frames for both waits to clear, whether or not a true condition costs a frame.
        co_await WaitUntil([this, steps] { return go && *steps == 1; });
        ++*steps;
    }
};

TEST(CoroutineConditions, WaitWhileAndWaitUntilFollowTheirConditions) {
    Engine engine;
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    int steps = 0;
    c->StartCoroutine(c->Waits(&steps));
    engine.RunFrames(5);
    EXPECT_EQ(steps, 0);
    c->go = true;
    engine.RunFrames(2);
    EXPECT_EQ(steps, 2);
}
}  // namespace
