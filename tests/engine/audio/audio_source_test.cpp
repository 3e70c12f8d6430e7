/*
 * Drives AudioSource components through an engine stepped by the test and checks what they leave
 * in the current SoundMixer. A source owns at most one voice in these tests: Play starts it,
 * disabling or destroying the object removes it, and a finished one-shot removes itself as frames
 * run. Since the mixer is reached through SoundMixer::Current, the voice counts cover all sources
 * of a test together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/sound_mixer.hpp"
#include "engine/core/core.hpp"
#include "tests/engine/audio/test_clip.hpp"

namespace {
std::shared_ptr<const AudioClip> Clip(float seconds) { return TestClip("tone", seconds, 0.2f); }

class AudioSourceTest : public ::testing::Test {
protected:
    // A source on a new object; its fields are set before it is enabled, as a scene builder does.
    AudioSource* MakeSource(bool playOnAwake, float seconds = 1.f) {
        // Holds back the enabling until this function returns; otherwise the source would wake
        // before it had its clip and its playOnAwake value.
        LifecycleBatch batch;
        auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
        s->clip = Clip(seconds);
        s->playOnAwake = playOnAwake;
        return s;
    }
    Engine engine;
};

TEST_F(AudioSourceTest, PlaysOnEnableWhenAskedAndStopsWhenDisabled) {
    AudioSource* quiet = MakeSource(false);
    AudioSource* eager = MakeSource(true);
    EXPECT_FALSE(quiet->isPlaying());
    EXPECT_TRUE(eager->isPlaying());
    eager->SetEnabled(false);
    EXPECT_FALSE(eager->isPlaying());
    EXPECT_TRUE(SoundMixer::Current().Voices().empty());
    eager->SetEnabled(true);
    EXPECT_TRUE(eager->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheVoiceAndAOneShotEndsByItself) {
    AudioSource* s = MakeSource(false, 0.5f);
    s->Play();
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // Twice as many frames as the 0.5 s clip needs, yet none of it is used up while paused.
    engine.RunFrames(60);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    // Just long enough for the whole clip to play out after the pause.
    engine.RunFrames(31);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(SoundMixer::Current().Voices().empty());
}

TEST_F(AudioSourceTest, ALoopingSourcePlaysUntilStoppedAndPlayRestartsIt) {
    AudioSource* s = MakeSource(false, 0.2f);
    s->loop = true;
    s->Play();
    // Far longer than the 0.2 s clip, so only looping can keep it playing.
    engine.RunFrames(120);
    EXPECT_TRUE(s->isPlaying());
    s->Play();
    // Playing again replaces the old voice instead of adding a second, and starts from 0.
    ASSERT_EQ(SoundMixer::Current().Voices().size(), 1u);
    EXPECT_FLOAT_EQ(SoundMixer::Current().Voices()[0].elapsed, 0.f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, ASourceNamingAGroupPlaysThatGroup) {
    SoundMixer::Current().AddGroup({.name = "bell", .variations = {Clip(0.3f)}, .volume = 0.5f});
    AudioSource* s = MakeSource(false);
    s->soundGroup = "bell";
    s->volume = 0.8f;
    s->Play();
    EXPECT_TRUE(SoundMixer::Current().IsPlaying("bell"));
    EXPECT_EQ(SoundMixer::Current().PlayCount("bell"), 1);
    // The group's volume times the source's own: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(SoundMixer::Current().Voices()[0].volume, 0.4f);
}

TEST_F(AudioSourceTest, ACopyHasItsOwnVoiceAndDestroyingAnObjectSilencesIt) {
    AudioSource* original = MakeSource(true);
    // The copy also has playOnAwake set, so it starts a voice of its own, making two.
    GameObject* copy = Instantiate(original->gameObject());
    AudioSource* copied = copy->GetComponent<AudioSource>();
    EXPECT_EQ(SoundMixer::Current().Voices().size(), 2u);
    copied->Stop();
    EXPECT_TRUE(original->isPlaying());
    Destroy(original->gameObject());
    // Destroying takes effect during a step, so the voices are checked after one.
    engine.Step();
    EXPECT_TRUE(SoundMixer::Current().Voices().empty());
}

TEST_F(AudioSourceTest, TheListenerVolumeIsTheMixersOutputVolume) {
    AudioListener::SetVolume(0.25f);
    EXPECT_FLOAT_EQ(SoundMixer::Current().ListenerVolume(), 0.25f);
    // Above full volume, so it is limited to 1; the listener reads the same value back.
    SoundMixer::Current().SetListenerVolume(2.f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
}
}  // namespace
