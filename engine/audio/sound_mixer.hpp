#pragma once
// The sound-group mixer: named groups of clips played by name, with pause, resume, mute and a
// global listener volume. It is an engine system (SoundMixer::Current()): voices advance by real
// time at the start of each frame, so sounds keep playing while the game's time scale is 0.
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/sound_group.hpp"
#include "engine/audio/sound_voice.hpp"
#include "engine/core/engine_system.hpp"

struct SoundPlayOptions {
    // Multiplies the group's volume.
    float volumePercentage = 1.f;
    // Replaces the group's random pitch.
    std::optional<float> pitch = std::nullopt;
};

class SoundMixer : public EngineSystem {
public:
    // Starts with the silent back end.
    SoundMixer();
    ~SoundMixer() override;

    // The mixer of the current engine (created silent on first use).
    static SoundMixer& Current();

    // Moves every voice to `backend`: voices still playing start over on it, paused ones stay paused.
    void UseBackend(std::unique_ptr<AudioBackend> backend);

    // Adds a group, replacing any group of the same name.
    void AddGroup(SoundGroup group);
    bool HasGroup(const std::string& name) const;
    const SoundGroup* FindGroup(const std::string& name) const;
    std::vector<std::string> GroupNames() const;

    // Plays a group once; returns the voice id, or 0 (with a warning) for an unknown or empty group.
    int PlaySound(const std::string& group, const SoundPlayOptions& options = {});
    // Plays a clip outside any group (an AudioSource's); returns the voice id, 0 for no clip.
    int PlayClip(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume = 1.f);

    // Pauses every playing voice of a group.
    void PauseGroup(const std::string& group);
    void PauseAll();
    // Resumes every paused voice.
    void UnpauseAll();
    void PauseVoice(int voiceId);
    void ResumeVoice(int voiceId);
    void StopVoice(int voiceId);

    // Muted voices go on playing (and new ones start) at volume 0.
    void MuteAll();
    void UnmuteAll();
    bool IsMuted() const { return muted; }
    // A mute for the whole run (the --mute option), independent of MuteAll/UnmuteAll.
    void SetForcedMute(bool value);
    bool IsForcedMute() const { return forcedMute; }
    bool IsSilenced() const { return muted || forcedMute; }

    // The global output volume, clamped to [0, 1].
    void SetListenerVolume(float volume);
    float ListenerVolume() const { return listenerVolume; }
    // The player's volume of one bus, clamped to [0, 1]; applies to voices playing and to come.
    void SetBusVolume(SoundBus bus, float volume);
    float BusVolume(SoundBus bus) const;

    // True while a voice of the group plays unpaused.
    bool IsPlaying(const std::string& group) const;
    bool IsPaused(const std::string& group) const;
    // Plays the group has accepted since the mixer was made.
    int PlayCount(const std::string& group) const;
    const std::vector<SoundVoice>& Voices() const { return voices; }
    const SoundVoice* FindVoice(int voiceId) const;
    // What the back end is told: voice volume × bus volume × listener volume, 0 while silenced.
    float EffectiveVolume(const SoundVoice& voice) const;

    // Moves every unpaused voice on by `realSeconds`; one-shots that have ended are removed.
    void Advance(float realSeconds);
    void BeginFrame(float realDeltaTime) override { Advance(realDeltaTime); }

private:
    struct GroupState {
        SoundGroup group;
        int playCount = 0;
        int lastVariation = -1;
    };

    int StartVoice(SoundVoice voice);
    SoundVoice* FindVoiceMutable(int voiceId);
    void SetPaused(SoundVoice& voice, bool paused);
    void RefreshVolumes();
    int PickVariation(GroupState& state);

    std::unique_ptr<AudioBackend> backend;
    std::map<std::string, GroupState> groups;
    std::vector<SoundVoice> voices;
    std::minstd_rand rng{20240611u};
    int nextVoiceId = 1;
    bool muted = false;
    bool forcedMute = false;
    float listenerVolume = 1.f;
    float busVolumes[2] = {1.f, 1.f};
};
