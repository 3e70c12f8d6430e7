/*
 * Checks how sequences place, play, loop and kill their parts. The tests tick the tween manager
 * directly with chosen scaled and unscaled times, so no frame loop is involved. Parts write into
 * the fixture's floats and callbacks append labels to a shared event list, which together show
 * where the playhead has been and in what order. Parts have to be added before the sequence starts
 * playing, and a part belongs to one sequence at most.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/tween/tweening.hpp"

namespace {
class SequenceTest : public ::testing::Test {
protected:
    Engine engine;
    // A reference into the engine above, which therefore has to be declared first.
    TweenManager& manager = engine.System<TweenManager>();
    float x = 0.f, y = 0.f, z = 0.f;
    std::vector<std::string> events;

    // Captures the target by reference, so the float has to outlive the tween. Linear easing keeps
    // expected values simple fractions of the elapsed time.
    std::shared_ptr<Tweener<float>> Linear(float& target, float end, float duration) {
        return Tweens::To([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            ->SetEase(Ease::Linear);
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { events.push_back(what); };
    }
    // Passes the same time as scaled and unscaled. Steps of 0.125 add up without rounding, so
    // boundaries such as 0.75 s are hit exactly.
    void Run(float seconds, float step = 0.125f) {
        for (float t = 0.f; t < seconds; t += step) manager.Tick(step, step);
    }
};

TEST_F(SequenceTest, PlaysItsPartsInOrderWithPausesAndCallbacks) {
    auto seq = Tweens::NewSequence()
                   ->AppendCallback(Note("start"))
                   ->Append(Linear(x, 1.f, 0.5f))
                   ->AppendInterval(0.25f)
                   ->AppendCallback(Note("pause over"))
                   ->Append(Linear(y, 1.f, 0.25f))
                   ->AppendCallback(Note("end"))
                   ->OnComplete(Note("complete"));
    EXPECT_FLOAT_EQ(seq->Duration(), 1.f);
    Run(0.25f);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_EQ(x, 0.5f);
    // The playhead is now at exactly 0.75 s: the callback placed there has run, while y, which
    // starts at the same moment, is still 0.
    Run(0.5f);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(y, 0.f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "pause over"}));
    Run(0.25f);
    EXPECT_EQ(y, 1.f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "pause over", "end", "complete"}));
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, JoinedInsertedAndDelayedPartsStartWhereTheyArePlaced) {
    auto seq = Tweens::NewSequence()
                   ->Append(Linear(x, 1.f, 1.f))
                   ->Join(Linear(y, 1.f, 0.5f))
                   ->Insert(0.25f, Linear(z, 1.f, 0.5f))
                   ->Append(Linear(x, 0.f, 0.25f)->SetDelay(0.5f))
                   ->PrependInterval(0.5f);
    // The first append fills 0 to 1 s, and the return takes 0.5 s of delay plus 0.25 s. The
    // prepended 0.5 s shifts everything, giving 2.25 s.
    EXPECT_FLOAT_EQ(seq->Duration(), 2.25f);
    Run(0.5f);
    EXPECT_EQ(x + y + z, 0.f);
    // At 1 s the contents are 0.5 s in. The join began together with x and is done; the insert
    // began at 0.25 s and is halfway through its 0.5 s.
    Run(0.5f);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 1.f);
    EXPECT_EQ(z, 0.5f);
    Run(1.f);
    EXPECT_EQ(x, 1.f);  // the delayed return has not begun
    Run(0.25f);
    EXPECT_EQ(x, 0.f);
}

TEST_F(SequenceTest, APartReadsItsStartValueWhenThePlayheadReachesIt) {
    Tweens::NewSequence()->Append(Linear(x, 1.f, 0.5f))->Append(Linear(y, 2.f, 0.5f));
    Run(0.25f);
    y = 1.f;  // changed by someone else while the first part plays
    Run(0.5f);
    // Halfway from 1 to 2. A start value read when the sequence was built would have been 0 and
    // given 1.
    EXPECT_FLOAT_EQ(y, 1.5f);
}

TEST_F(SequenceTest, AnEndlessLoopRunsItsCallbacksEveryPassInOrder) {
    struct Case {
        float step;
        float total;
        size_t expected;
    };
    // Plays at 0, 0.25, 0.5 and 0.75 of each 1 s pass (the fourth pass begins at exactly 3 s);
    // one long frame must not drop any.
    for (Case c : {Case{1.f / 64.f, 3.f, 13}, Case{2.5f, 2.5f, 11}, Case{0.125f, 0.125f, 1}}) {
        SCOPED_TRACE(c.step);
        events.clear();
        auto seq = Tweens::NewSequence()
                       ->AppendCallback(Note("2"))
                       ->AppendInterval(0.25f)
                       ->AppendCallback(Note("0"))
                       ->AppendInterval(0.25f)
                       ->AppendCallback(Note("3"))
                       ->AppendInterval(0.25f)
                       ->AppendCallback(Note("1"))
                       ->AppendInterval(0.25f)
                       ->SetLoops(-1);
        Run(c.total, c.step);
        ASSERT_EQ(events.size(), c.expected);
        const char* order[] = {"2", "0", "3", "1"};
        for (size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i], order[i % 4]);
        EXPECT_TRUE(seq->IsActive());
        // An endless sequence left alive would add its events to the next case.
        seq->Kill();
    }
}

TEST_F(SequenceTest, LoopsRewindTheirContentsOrPlayThemBackwards) {
    struct Case {
        LoopType type;
        float at;
        float expected;
    };
    // In the second pass Restart sits at the time minus 1 s and Yoyo at 2 s minus the time. At
    // 1.875 s that is 0.875, halfway from 1 down to 0.5, or 0.125, a sixth of the way up.
    for (Case c : {Case{LoopType::Restart, 1.25f, 1.f / 3.f}, Case{LoopType::Yoyo, 1.25f, 1.f},
                   Case{LoopType::Restart, 1.875f, 0.75f}, Case{LoopType::Yoyo, 1.875f, 1.f / 6.f},
                   Case{LoopType::Restart, 2.f, 0.5f}, Case{LoopType::Yoyo, 2.f, 0.f}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " at " + std::to_string(c.at));
        x = 0.f;
        // Up over 0.75 s, then halfway back over 0.25 s: lopsided, so playing it backwards shows.
        auto seq = Tweens::NewSequence()->Append(Linear(x, 1.f, 0.75f))->Append(Linear(x, 0.5f, 0.25f));
        seq->SetLoops(2, c.type);
        Run(c.at);
        EXPECT_NEAR(x, c.expected, 1e-5f);
        seq->Kill();
    }
}

TEST_F(SequenceTest, AnInstantPartAtTheEndHasTheLastWord) {
    x = 10.f;
    int hidden = 0;
    Tweens::NewSequence()
        ->Append(Linear(x, 210.f, 2.f)->SetEase(Ease::OutCubic))
        ->Append(Linear(x, 10.f, 0.f))
        ->OnComplete([&] { ++hidden; })
        ->SetUpdate(true);
    // Only unscaled time passes, so the parts must follow the sequence's own SetUpdate. Halfway
    // through, OutCubic has covered 0.875 of the way, about 185, well above the linear midpoint of
    // 110.
    manager.Tick(0.f, 1.f);
    EXPECT_GT(x, 110.f);
    // Both parts end on this tick. The long one lands on 210 first, then the zero-length one puts
    // x back to 10; the other order would leave 210.
    manager.Tick(0.f, 1.f);
    EXPECT_EQ(x, 10.f);
    EXPECT_EQ(hidden, 1);
}

TEST_F(SequenceTest, ASequenceWithNothingToWaitForPlaysOnceEvenWhenEndless) {
    int calls = 0;
    // With a length of zero, endless looping would never use up any time, so the sequence has to
    // finish after one pass.
    auto seq = Tweens::NewSequence()->AppendCallback([&] { ++calls; })->SetLoops(-1);
    Run(1.f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, ASequenceInsideASequenceStartsAfreshOnEveryOuterLoop) {
    auto inner = Tweens::NewSequence()->AppendCallback(Note("inner"))->AppendInterval(0.25f);
    // Each outer pass lasts 0.5 s, so the inner callback is due at 0.25, 0.75 and 1.25 s. It must
    // fire again although the inner sequence already finished in the pass before.
    Tweens::NewSequence()->AppendInterval(0.25f)->Append(inner)->SetLoops(3);
    Run(2.f);
    EXPECT_EQ(events, (std::vector<std::string>{"inner", "inner", "inner"}));
}

TEST_F(SequenceTest, KillingFromInsideStopsOrFinishesTheWholeSequence) {
    struct Case {
        bool complete;
        float expectedY;
        size_t expectedEvents;
    };
    // A plain kill leaves only the "kill" event. A completing kill plays the rest at once, adding
    // "after" and "complete", without running the current callback again.
    for (Case c : {Case{false, 0.f, 1}, Case{true, 1.f, 3}}) {
        SCOPED_TRACE(c.complete);
        x = y = 0.f;
        events.clear();
        // A weak pointer, because a callback holding its own sequence strongly would form a cycle.
        std::weak_ptr<Sequence> self;
        auto seq = Tweens::NewSequence()
                       ->Append(Linear(x, 1.f, 0.25f))
                       ->AppendCallback([&] {
                           events.push_back("kill");
                           self.lock()->Kill(c.complete);
                       })
                       ->Append(Linear(y, 1.f, 0.25f))
                       ->AppendCallback(Note("after"))
                       ->OnComplete(Note("complete"));
        self = seq;
        Run(1.f);
        EXPECT_EQ(x, 1.f);
        EXPECT_EQ(y, c.expectedY);
        EXPECT_EQ(events.size(), c.expectedEvents);
        EXPECT_FALSE(seq->IsActive());
    }
}

TEST_F(SequenceTest, KillingAPartKillsItsSequence) {
    auto part = Linear(x, 1.f, 1.f);
    auto seq = Tweens::NewSequence()->Append(part)->OnComplete(Note("complete"));
    Run(0.25f);
    EXPECT_TRUE(part->IsActive());
    // The part hands the kill to its sequence, so the sequence's OnComplete runs as well.
    part->Kill(true);
    EXPECT_FALSE(seq->IsActive());
    EXPECT_FALSE(part->IsActive());
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(events, std::vector<std::string>{"complete"});
}

TEST_F(SequenceTest, RefusesPartsThatCannotBelongToIt) {
    auto playing = Linear(x, 1.f, 1.f);
    auto started = Tweens::NewSequence()->AppendInterval(1.f);
    // Starts playing and started but not taken, which is created afterwards and so is still free
    // to join a sequence.
    Run(0.125f);
    auto taken = Linear(y, 1.f, 1.f);
    auto seq = Tweens::NewSequence()->Append(taken);
    auto other = Tweens::NewSequence();
    LogCapture log;
    seq->Append(playing);
    other->Append(taken);
    seq->Append(seq);
    started->AppendInterval(1.f);
    started->Append(Linear(z, 1.f, 1.f));
    taken->SetLoops(3);
    // One error for each refusal: a tween already playing, a part of another sequence, a sequence
    // added to itself, two additions to a started sequence, and loops set on a part.
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 6);
    EXPECT_EQ(taken->Loops(), 1);
    EXPECT_FLOAT_EQ(seq->Duration(), 1.f);
    EXPECT_FLOAT_EQ(other->Duration(), 0.f);
    EXPECT_FLOAT_EQ(started->Duration(), 1.f);
    Run(0.25f);
    EXPECT_EQ(x, 0.375f);  // the refused tween goes on playing by itself
}
}  // namespace
