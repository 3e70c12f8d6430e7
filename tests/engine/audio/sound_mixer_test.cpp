/*
 * Exercises the mixer's bookkeeping with no backend attached: PlaySound picks a clip and pitch
 * from a named group, makes a voice and returns its id, and Advance moves the voices' clocks and
 * drops those that have ended. Pausing acts on voices, whereas mute and listener volume belong to
 * the mixer and are worked into a voice's effective volume. The last test uses the engine's
 * current mixer instead, to tie voice clocks to real time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/sound_mixer.hpp"
#include "engine/core/core.hpp"
#include "tests/engine/audio/test_clip.hpp"

namespace {
// A clip of `seconds` at 1000 samples per second.

class SoundMixerTest : public ::testing::Test {
protected:
    // The limits matter to the tests: "shot" allows 100 voices, so 60 plays with no Advance
    // between them push none out, while "click" allows just 2. "music" has one looping clip.
    void SetUp() override {
        mixer.AddGroup({.name = "shot",
                        .variations = {TestClip("shot_a", 0.5f), TestClip("shot_b", 0.5f), TestClip("shot_c", 0.5f)},
                        .pitchVariation = 0.1f,
                        .maxVoices = 100});
        mixer.AddGroup({.name = "click", .variations = {TestClip("click", 0.1f)}, .volume = 0.8f, .maxVoices = 2});
        mixer.AddGroup({.name = "music", .variations = {TestClip("music", 2.f)}, .loop = true});
    }
    SoundMixer mixer;
};

TEST_F(SoundMixerTest, OneShotIsHeardForItsLengthAtItsPitch) {
    int id = mixer.PlaySound("click", {.pitch = 2.f});
    ASSERT_NE(id, 0);
    // Pitch shortens the sound: 0.1 s at pitch 2 lasts 0.05 s. The two advances below, 0.04 and
    // 0.02 s, fall on either side of that.
    EXPECT_FLOAT_EQ(mixer.FindVoice(id)->duration(), 0.05f);
    mixer.Advance(0.04f);
    EXPECT_TRUE(mixer.IsPlaying("click"));
    mixer.Advance(0.02f);
    EXPECT_FALSE(mixer.IsPlaying("click"));
    EXPECT_TRUE(mixer.Voices().empty());
    EXPECT_EQ(mixer.PlayCount("click"), 1);
}

TEST_F(SoundMixerTest, PitchVariesWithinTheGroupRangeAndAVariationNeverPlaysTwiceRunning) {
    std::set<std::string> clipsHeard;
    std::set<float> pitches;
    std::string previous;
    for (int i = 0; i < 60; ++i) {
        const SoundVoice* v = mixer.FindVoice(mixer.PlaySound("shot"));
        ASSERT_NE(v, nullptr);
        EXPECT_GE(v->pitch, 0.9f);
        EXPECT_LE(v->pitch, 1.1f);
        // The name starts out empty, so the first play passes; from then on a clip must differ
        // from the one just before it.
        EXPECT_NE(v->clip->name(), previous);
        previous = v->clip->name();
        clipsHeard.insert(previous);
        pitches.insert(v->pitch);
    }
    EXPECT_EQ(clipsHeard.size(), 3u);
    // Pitches are drawn afresh for each play, not from a few fixed steps, so well over half of 60
    // should differ.
    EXPECT_GT(pitches.size(), 30u);
}

TEST_F(SoundMixerTest, TwoMixersMakeTheSameChoices) {
    SoundMixer other;
    // Copying the group shares its clips, which lets the check below compare clip pointers. Both
    // mixers start unused, so equal choices show that they don't depend on outside randomness.
    other.AddGroup(*mixer.FindGroup("shot"));
    for (int i = 0; i < 20; ++i) {
        const SoundVoice* a = mixer.FindVoice(mixer.PlaySound("shot"));
        const SoundVoice* b = other.FindVoice(other.PlaySound("shot"));
        EXPECT_EQ(a->clip, b->clip);
        EXPECT_EQ(a->pitch, b->pitch);
    }
}

TEST_F(SoundMixerTest, LoopingGroupPlaysOnAndPlayingItAgainResumesTheSameVoice) {
    int id = mixer.PlaySound("music");
    mixer.Advance(100.f);
    EXPECT_TRUE(mixer.IsPlaying("music"));
    mixer.PauseGroup("music");
    EXPECT_TRUE(mixer.IsPaused("music"));
    // For a looping group, playing while paused resumes the existing voice and returns its id
    // instead of layering a second one. It still counts as a play, hence the count of 2.
    EXPECT_EQ(mixer.PlaySound("music"), id);
    EXPECT_TRUE(mixer.IsPlaying("music"));
    EXPECT_EQ(mixer.Voices().size(), 1u);
    EXPECT_EQ(mixer.PlayCount("music"), 2);
}

TEST_F(SoundMixerTest, PausingAGroupLeavesTheOthersAndStopsItsClock) {
    int click = mixer.PlaySound("click");
    mixer.PlaySound("music");
    mixer.PauseGroup("click");
    // Five seconds would end a 0.1 s click many times over; the paused voice survives with its
    // clock at 0. After unpausing, 0.11 s is enough to finish it.
    mixer.Advance(5.f);
    EXPECT_TRUE(mixer.IsPlaying("music"));
    ASSERT_NE(mixer.FindVoice(click), nullptr);
    EXPECT_TRUE(mixer.FindVoice(click)->paused);
    EXPECT_FLOAT_EQ(mixer.FindVoice(click)->elapsed, 0.f);
    mixer.UnpauseAll();
    mixer.Advance(0.11f);
    EXPECT_EQ(mixer.FindVoice(click), nullptr);
}

TEST_F(SoundMixerTest, PauseAllPausesEveryVoiceAndUnpauseAllResumesThem) {
    mixer.PlaySound("click");
    mixer.PlaySound("shot");
    mixer.PlaySound("music");
    mixer.PauseAll();
    for (const char* g : {"click", "shot", "music"}) {
        EXPECT_FALSE(mixer.IsPlaying(g)) << g;
        EXPECT_TRUE(mixer.IsPaused(g)) << g;
    }
    mixer.UnpauseAll();
    for (const char* g : {"click", "shot", "music"}) EXPECT_TRUE(mixer.IsPlaying(g)) << g;
}

TEST_F(SoundMixerTest, ASoundStartedWhileMutedPlaysSilentlyAndIsHeardOnceUnmuted) {
    mixer.MuteAll();
    int id = mixer.PlaySound("click");
    EXPECT_TRUE(mixer.IsPlaying("click"));
    // Muting leaves the voice running and only brings its effective volume to 0. Unmuted, the same
    // voice returns at the group volume, 0.8.
    EXPECT_EQ(mixer.EffectiveVolume(*mixer.FindVoice(id)), 0.f);
    mixer.UnmuteAll();
    EXPECT_FLOAT_EQ(mixer.EffectiveVolume(*mixer.FindVoice(id)), 0.8f);
}

TEST_F(SoundMixerTest, ForcedMuteSilencesWhateverTheGameMuteSays) {
    struct Case {
        bool forced;
        bool muted;
        bool silenced;
    };
    for (Case c :
         {Case{false, false, false}, Case{false, true, true}, Case{true, false, true}, Case{true, true, true}}) {
        mixer.SetForcedMute(c.forced);
        c.muted ? mixer.MuteAll() : mixer.UnmuteAll();
        // The two mutes are separate flags and either one silences: lifting the game mute while
        // the forced one holds changes IsMuted but not IsSilenced.
        EXPECT_EQ(mixer.IsSilenced(), c.silenced) << c.forced << c.muted;
        EXPECT_EQ(mixer.IsMuted(), c.muted);
        EXPECT_EQ(mixer.IsForcedMute(), c.forced);
    }
}

TEST_F(SoundMixerTest, ListenerVolumeScalesEveryVoiceAndIsClamped) {
    int id = mixer.PlaySound("click");
    // Values are clamped to 0..1, so -1 becomes 0 and 3 becomes 1. The voice started before these
    // changes, so its volume has to follow the current setting: 0.5 gives 0.8 * 0.5 = 0.4.
    for (auto [set, expected] : {std::pair{0.5f, 0.5f}, {-1.f, 0.f}, {3.f, 1.f}}) {
        mixer.SetListenerVolume(set);
        EXPECT_FLOAT_EQ(mixer.ListenerVolume(), expected);
        EXPECT_FLOAT_EQ(mixer.EffectiveVolume(*mixer.FindVoice(id)), 0.8f * expected);
    }
}

TEST_F(SoundMixerTest, UnknownGroupWarnsAndPlaysNothing) {
    LogCapture log;
    // Names must match exactly: the capital and the trailing space make this unknown. An id of 0
    // means that no voice was made.
    EXPECT_EQ(mixer.PlaySound("Click "), 0);
    EXPECT_TRUE(mixer.Voices().empty());
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
    mixer.PauseGroup("nothing");
    // Still one entry, so pausing an unknown group is silent, unlike playing one.
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(SoundMixerTest, APlayBeyondTheVoiceLimitReplacesTheOldestVoice) {
    int first = mixer.PlaySound("click");
    int second = mixer.PlaySound("click");
    // With the limit of 2 reached, the new sound is not refused; the oldest voice gives way to it.
    int third = mixer.PlaySound("click");
    EXPECT_EQ(mixer.FindVoice(first), nullptr);
    EXPECT_NE(mixer.FindVoice(second), nullptr);
    EXPECT_NE(mixer.FindVoice(third), nullptr);
}

TEST(SoundMixerEngineTest, VoicesRunOnRealTimeWhileTheGameIsFrozen) {
    Engine engine;
    SoundMixer& mixer = SoundMixer::Current();
    EXPECT_EQ(&mixer, &SoundMixer::Current());
    int id = mixer.PlayClip(TestClip("sting", 1.f), false);
    Time::timeScale = 0.f;
    // At 60 frames a second, 30 frames are 0.5 s of real time although game time stands still. The
    // 31 further frames make 61, just past the clip's 1 s.
    engine.RunFrames(30);
    ASSERT_NE(mixer.FindVoice(id), nullptr);
    EXPECT_NEAR(mixer.FindVoice(id)->elapsed, 0.5f, 1e-4f);
    engine.RunFrames(31);
    EXPECT_EQ(mixer.FindVoice(id), nullptr);
}
}  // namespace
