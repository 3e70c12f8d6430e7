/*
 * Passes the listener volume to and from the current SoundMixer, which stores it.
 */
#include "engine/audio/audio_listener.hpp"

#include "engine/audio/sound_mixer.hpp"

float AudioListener::volume() { return SoundMixer::Current().ListenerVolume(); }

void AudioListener::SetVolume(float value) { SoundMixer::Current().SetListenerVolume(value); }
