/*
 * Drives the SDL backend through a SoundMixer, once with a working device and once with a driver
 * name that can't be opened. The backend is handed to the mixer, and the device is opened by the
 * first voice rather than by construction. Failure to open must leave the mixer's own bookkeeping
 * of voices and play counts running.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/sdl_mixer_backend.hpp"
#include "engine/audio/sound_mixer.hpp"
#include "engine/core/debug.hpp"
#include "tests/support/scoped_env.hpp"

namespace {
std::shared_ptr<const AudioClip> SquareClip() {
    std::vector<float> s(4410);
    // A period of 100 samples at 44100 Hz makes a 441 Hz square wave, 0.1 s long in all.
    for (size_t i = 0; i < s.size(); ++i) s[i] = (i % 100 < 50) ? 0.3f : -0.3f;
    return std::make_shared<const AudioClip>("square", 44100, std::move(s));
}

// Tests run with SDL_AUDIODRIVER=dummy, a device that accepts sound and plays it nowhere.
TEST(SdlMixerBackendTest, OpensTheDeviceOnTheFirstVoiceAndPlaysThroughIt) {
    LogCapture log;
    auto backend = std::make_unique<SdlMixerBackend>();
    // Ownership moves to the mixer below, so this plain pointer is kept for the checks and is good
    // only while the mixer holds the backend.
    SdlMixerBackend* sdl = backend.get();
    EXPECT_FALSE(sdl->IsOpen());
    SoundMixer mixer;
    mixer.UseBackend(std::move(backend));
    mixer.AddGroup({.name = "beep", .variations = {SquareClip()}, .pitchVariation = 0.2f});
    for (int i = 0; i < 40; ++i) mixer.PlaySound("beep");
    mixer.PauseAll();
    mixer.MuteAll();
    mixer.UnpauseAll();
    // One second outlasts the 0.1 s clip even at the lowest pitch, 0.8, where it takes 0.125 s, so
    // the voices also reach their end.
    mixer.Advance(1.f);
    EXPECT_TRUE(sdl->IsOpen());
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
}

TEST(SdlMixerBackendTest, WithoutADeviceItWarnsOnceAndTheMixerStateGoesOn) {
    // Has to be in place before the first PlaySound, since that is when the backend tries to open
    // a device.
    ScopedEnv noDevice("SDL_AUDIODRIVER", "no-such-driver");
    LogCapture log;
    auto backend = std::make_unique<SdlMixerBackend>();
    SdlMixerBackend* sdl = backend.get();
    SoundMixer mixer;
    mixer.UseBackend(std::move(backend));
    mixer.AddGroup({.name = "beep", .variations = {SquareClip()}});
    mixer.PlaySound("beep");
    mixer.PlaySound("beep");
    EXPECT_TRUE(sdl->HasFailed());
    EXPECT_EQ(log.CountContaining("No audio device, sound is off"), 1);
    EXPECT_TRUE(mixer.IsPlaying("beep"));
    EXPECT_EQ(mixer.PlayCount("beep"), 2);
}
}  // namespace
