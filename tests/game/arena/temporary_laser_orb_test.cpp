/*
 * Runs a pair of laser orbs through their live and off phases and checks the beam, its width and
 * the warning picture against the clock. Most cases record one entry per engine frame and then
 * search that list for the moment a state changes, so timing is judged to within a frame or so.
 * The tank cases check instead that the ray kills in the live phase and does no harm in the off
 * phase. Both phases last lifeTime seconds, with the blinking at the end of the off phase and the
 * narrowing at the end of the live one.
 */
#include <memory>
#include <vector>

#include "game/arena/temporary_laser_orb.hpp"
#include "tests/game/arena/laser_fixture.hpp"

namespace {
class TemporaryLaserOrbTest : public LaserFixture {
protected:
    struct Frame {
        float time;
        bool live;
        bool alert;
        float width;
    };

    // The helper hands the normal picture to the top orb alone, while Record expects both orbs to
    // show the same sprite after each step.
    TemporaryLaserOrb* MakeTimedOrb(bool startImediately, float lifeTime = 5) {
        auto* orb = MakeOrb<TemporaryLaserOrb>({0, 2}, {0, -2}, startImediately);
        orb->lifeTime = lifeTime;
        orb->TopOrb->GetComponentInChildren<SpriteRenderer>(true)->sprite = normal;
        orb->alert = alert;
        return Place(orb);
    }
    static SpriteRenderer* Picture(const Ref<GameObject>& orb) {
        return orb->GetComponentInChildren<SpriteRenderer>(true);
    }
    // Runs `seconds` frame by frame, noting what the orb shows at the end of each.
    std::vector<Frame> Record(const TemporaryLaserOrb* orb, float seconds) {
        std::vector<Frame> frames;
        // The added half rounds to the nearest whole frame instead of cutting off: 10.5 s gives
        // 630 frames, and 4.99 s gives 299, which ends just before the 5 s switch.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            engine.Step();
            EXPECT_EQ(Picture(orb->TopOrb)->sprite, Picture(orb->BotOrb)->sprite) << "both orbs show one picture";
            frames.push_back({Time::time, IsLive(orb), Picture(orb->TopOrb)->sprite == alert, Line(orb)->startWidth});
        }
        return frames;
    }
    // The first frame at or after `from` whose state differs from the state at `from`.
    static float NextLiveChange(const std::vector<Frame>& frames, float from) {
        // The first frame at or after `from` sets the reference state, so the caller picks a time
        // when the orb is already in the phase it wants to see end. The result is -1 if the state
        // holds to the end of the recording.
        bool state = false;
        bool seen = false;
        for (const Frame& f : frames) {
            if (f.time < from) continue;
            if (!seen) {
                state = f.live;
                seen = true;
            } else if (f.live != state) {
                return f.time;
            }
        }
        return -1;
    }

    SpritePtr normal = std::make_shared<Sprite>();
    SpritePtr alert = std::make_shared<Sprite>();
};

TEST_F(TemporaryLaserOrbTest, LiveForItsLifeTimeThenOffAsLongWithAWarningBlinkAtTheEnd) {
    TemporaryLaserOrb* orb = MakeTimedOrb(true);
    std::vector<Frame> frames = Record(orb, 10.5f);

    EXPECT_NEAR(NextLiveChange(frames, 0), 5.f, 0.02f) << "live from the first frame to 5 s";
    // The search starts at 5.1 s, when the beam is already off, so the next change found is its
    // return.
    EXPECT_NEAR(NextLiveChange(frames, 5.1f), 10.f, 0.05f) << "live again just after 10 s";
    int blinks = 0;
    float firstBlink = -1;
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        if (f.live) {
            EXPECT_FALSE(f.alert) << "live at " << f.time << " shows normal";
            EXPECT_GT(f.width, 0.f) << f.time;
        } else {
            EXPECT_EQ(f.width, 0.f) << f.time;
            // The limit lies just before 8.5 s, where blinking begins, so the first blink frame
            // cannot trip this check through rounding.
            if (f.time < 8.48f) {
                EXPECT_TRUE(f.alert) << "off and not yet blinking at " << f.time;
            }
        }
        // Both frames must be off. Otherwise the picture changes that come with the beam switching
        // on or off would be counted as blinks.
        if (i > 0 && !f.live && !frames[i - 1].live && f.alert != frames[i - 1].alert) {
            if (blinks++ == 0) firstBlink = f.time;
        }
    }
    EXPECT_NEAR(firstBlink, 8.5f, 0.05f) << "the blinking fills the last 1.5 s of the off phase";
    // Pairs of 0.25, 0.2, 0.15, 0.1 and 0.05 s: the last one ends as the beam comes back.
    EXPECT_GE(blinks, 8);
    // The five lengths add up to 0.75 s and each is used twice, which fills 1.5 s. That makes ten
    // picture changes, and the bounds allow two either way for frame rounding.
    EXPECT_LE(blinks, 12);
}

TEST_F(TemporaryLaserOrbTest, StartingOnItsTimerBeginsTheSameCycleOneFrameLater) {
    TemporaryLaserOrb* orb = MakeTimedOrb(false);
    LaserTestTank* tank = MakeTank({0, 0});
    // This step stays out of the recording, which therefore begins with the beam live. With it
    // included, the first change found would be the beam coming on.
    engine.Step();
    EXPECT_TRUE(Alive(tank)) << "no ray on the first frame";
    std::vector<Frame> frames = Record(orb, 5.5f);
    EXPECT_FALSE(Alive(tank)) << "the ray from the second frame on";
    // The tolerance is half a frame, tight enough to tell this start from one without the delay.
    EXPECT_NEAR(NextLiveChange(frames, 0), 5.f + 1.f / 60, 1.f / 120) << "the live phase ends a frame later too";
}

TEST_F(TemporaryLaserOrbTest, ATankCrossingDuringTheOffPhaseIsUnharmedAndTheLiveBeamKills) {
    TemporaryLaserOrb* orb = MakeTimedOrb(true, 2);
    LaserTestTank* tank = MakeTank({3, 0});
    // With a lifeTime of 2 the beam is off from 2 s to 4 s. The tank enters at 2.5 s, is still
    // alive at 3.5 s, and is dead by 4.5 s, after the beam has returned.
    RunSeconds(2.5f);
    ASSERT_FALSE(IsLive(orb));
    MoveTo(tank, {0, 0});
    RunSeconds(1);
    EXPECT_TRUE(Alive(tank));
    RunSeconds(1);
    EXPECT_FALSE(Alive(tank));
}

TEST_F(TemporaryLaserOrbTest, AShortLifeTimeBlinksAtOnceAfterTheBeamGoesOff) {
    // An off phase of 1 s is shorter than the 1.5 s of blinking, so there is no steady warning
    // before it.
    TemporaryLaserOrb* orb = MakeTimedOrb(true, 1);
    std::vector<Frame> frames = Record(orb, 1.2f);
    size_t off = 0;
    while (off < frames.size() && frames[off].live) ++off;
    // Makes sure the loop above stopped at a real off frame and not at the end of the recording.
    ASSERT_LT(off + 1, frames.size());
    EXPECT_FALSE(frames[off].alert) << "the first blink shows normal at once";
}

TEST_F(TemporaryLaserOrbTest, TheBeamNarrowsOverTheLastSecondsOfItsLivePhase) {
    TemporaryLaserOrb* orb = MakeTimedOrb(true);
    std::vector<Frame> frames = Record(orb, 4.99f);
    float before = 0, last = 0;
    for (const Frame& f : frames) {
        // Narrowing begins at 5 - 1.8 = 3.2 s, so samples before 3.1 s belong to the full-width
        // part.
        if (f.time < 3.1f) before = std::max(before, f.width);
        last = f.width;
    }
    EXPECT_FLOAT_EQ(before, LaserOrb::BeamWidth) << "full width until 1.8 s before the end";
    EXPECT_LT(last, 0.25f * LaserOrb::BeamWidth) << "narrowest just before it goes off";
    EXPECT_GT(last, 0.f) << "still drawn, and still deadly";
}
}  // namespace
