/*
 * Awake turns the Sound records into AudioSource components on this object and collects them in
 * `Playlist`. Mute works through that list, so Awake has to come first.
 */
#include "game/audio/audio_manager.hpp"

#include "engine/audio/audio_listener.hpp"
#include "engine/core/core.hpp"

void AudioManager::Awake() {
    if (instance) {
        Destroy(gameObject());
    } else {
        instance = this;
        DontDestroyOnLoad(gameObject());
    }
    Playlist.clear();
    for (Sound& s : sounds) {
        AudioSource* source = gameObject()->AddComponent<AudioSource>();
        // The record and `Playlist` refer to the same component, so a change made through one
        // shows in the other.
        s.source = source;
        source->clip = s.clip;
        source->loop = s.loop;
        source->playOnAwake = false;
        source->outputAudioMixerGroup = s.mixerGroup;
        Playlist.push_back(source);
    }
}

void AudioManager::Play([[maybe_unused]] const std::string& sound) {}

void AudioManager::PauseAll() { AudioListener::SetVolume(1.0f); }

void AudioManager::Pause([[maybe_unused]] const std::string& sound) { AudioListener::SetVolume(1.0f); }

void AudioManager::Mute(bool isMute) {
    // The match is case-sensitive and finds "Lv" anywhere in the name.
    const std::string& scene = SceneManager::ActiveSceneName();
    const bool inLevel = scene.find("Lv") != std::string::npos;
    for (const Ref<AudioSource>& source : Playlist) {
        // A source that no longer exists is skipped.
        if (source) source->SetEnabled(!isMute);
        if (inLevel) Debug::Log(scene);
    }
}
