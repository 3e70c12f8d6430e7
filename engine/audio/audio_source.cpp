/*
 * Controls one mixer voice through its id, where 0 means none. Every call goes to the current
 * mixer, which owns the voice; the source keeps just the id.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/sound_mixer.hpp"

void AudioSource::Play() {
    Stop();
    SoundMixer& mixer = SoundMixer::Current();
    // A group gets the volume alone; `loop` applies to a plain clip.
    voice.id = soundGroup.empty() ? mixer.PlayClip(clip, loop, volume)
                                  : mixer.PlaySound(soundGroup, {.volumePercentage = volume});
}

void AudioSource::Pause() {
    if (voice.id) SoundMixer::Current().PauseVoice(voice.id);
}

void AudioSource::UnPause() {
    if (voice.id) SoundMixer::Current().ResumeVoice(voice.id);
}

void AudioSource::Stop() {
    if (voice.id) SoundMixer::Current().StopVoice(voice.id);
    // Forgetting the id makes a second Stop, or a late Pause, harmless.
    voice.id = 0;
}

bool AudioSource::isPlaying() const {
    if (!voice.id) return false;
    const SoundVoice* v = SoundMixer::Current().FindVoice(voice.id);
    return v && !v->paused;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }
