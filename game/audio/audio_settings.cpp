/*
 * Setters write a setting to PlayerPrefs and pass it on to the current SoundMixer, while getters
 * read PlayerPrefs afresh, so no copy is held here. ApplyVolumes carries stored volumes to the
 * mixer without writing them again.
 */
#include "game/audio/audio_settings.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_mixer.hpp"
#include "engine/core/player_prefs.hpp"

namespace {
constexpr const char* MusicKey = "MusicVolume";
constexpr const char* EffectsKey = "EffectsVolume";

// A stored volume outside 0..1 (or not a number) reads as the nearest sound value.
float StoredVolume(const char* key) {
    float value = PlayerPrefs::GetFloat(key, 1.f);
    // The finite test comes first because clamp would let a NaN through. Thus 1.7 reads as 1 and
    // -0.2 as 0, but either infinity reads as 1.
    return std::isfinite(value) ? std::clamp(value, 0.f, 1.f) : 1.f;
}

void StoreVolume(const char* key, SoundBus bus, float volume) {
    // Cleaning the value before both calls keeps the stored and the audible volume equal.
    float value = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 1.f;
    PlayerPrefs::SetFloat(key, value);
    SoundMixer::Current().SetBusVolume(bus, value);
}
}  // namespace

// A missing entry counts as on; a stored number other than 1 counts as off.
bool AudioSettings::SoundOn() { return PlayerPrefs::GetInt("Sound", 1) == 1; }

void AudioSettings::SetSoundOn(bool on) {
    PlayerPrefs::SetInt("Sound", on ? 1 : 0);
    if (on) SoundMixer::Current().UnmuteAll();
    else SoundMixer::Current().MuteAll();
}

float AudioSettings::MusicVolume() { return StoredVolume(MusicKey); }

void AudioSettings::SetMusicVolume(float volume) { StoreVolume(MusicKey, SoundBus::Music, volume); }

float AudioSettings::EffectsVolume() { return StoredVolume(EffectsKey); }

void AudioSettings::SetEffectsVolume(float volume) { StoreVolume(EffectsKey, SoundBus::Effects, volume); }

void AudioSettings::ApplyVolumes() {
    SoundMixer& mixer = SoundMixer::Current();
    mixer.SetBusVolume(SoundBus::Music, MusicVolume());
    mixer.SetBusVolume(SoundBus::Effects, EffectsVolume());
}
