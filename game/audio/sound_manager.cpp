/*
 * Play and Pause translate an ESound key into a group name and pass it to the current SoundMixer,
 * while the mute and pause-all calls go to the mixer directly. Awake prepares that mixer: groups
 * first, then the stored mute switch and volumes. OnApplicationPause works on single voices,
 * remembering their ids between going to the background and coming back.
 */
#include "game/audio/sound_manager.hpp"

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/sound_mixer.hpp"
#include "engine/core/player_prefs.hpp"
#include "game/audio/audio_settings.hpp"

// These strings are the lookup keys for the groups that GameSoundBank installs, so renaming one
// means changing both places.
std::string SoundManager::SoundName::GetSound(ESound sound) {
    switch (sound) {
        case ESound::Lose: return "lose";
        case ESound::Win: return "win";
        case ESound::Open: return "transition_open";
        case ESound::Close: return "transition_close";
        case ESound::WoodboxBreak: return "woodboxbreak_1";
        case ESound::PlayerShoot: return "Player Shoot";
        case ESound::Click: return "Click";
        case ESound::HitLaser: return "Hit Laser";
        case ESound::GainBuff: return "Gain buff";
        case ESound::StartLaser: return "Start Laser";
        case ESound::EnemyShoot: return "Enemy Shoot";
        case ESound::OnPlayMusic: return "On Play Music";
        case ESound::Explosion: return "explosion_2";
        case ESound::MenuBackgroundMusic: return "c";
        case ESound::RaidBoss: return "RAIDBOSS";
    }
    // Reached by a number cast to ESound that has no enumerator; Play and Pause take the empty
    // name as "not found".
    return "";
}

void SoundManager::Awake() {
    Singleton<SoundManager>::Awake();
    // Calling an empty std::function would throw, so a manager created before the content sets the
    // installer skips this step.
    if (InstallSounds) InstallSounds(SoundMixer::Current());
    const int stored = PlayerPrefs::GetInt("Sound", 1);
    // A missing entry reads as 1 and unmutes; 0 or another number mutes.
    if (SoundManager* manager = Instance()) manager->Mute(stored != 1);
    AudioSettings::ApplyVolumes();
}

void SoundManager::Start() { AudioListener::SetVolume(1.0f); }

void SoundManager::Play(ESound clip, [[maybe_unused]] bool isLoop, [[maybe_unused]] bool random_pitch) {
    const std::string name = SoundName::GetSound(clip);
    if (name.empty()) {
        Debug::Log("Cannot find sound!");
        return;
    }
    SoundMixer::Current().PlaySound(name, {.volumePercentage = 1.0f, .pitch = std::nullopt});
}

void SoundManager::Pause(ESound clip) {
    const std::string name = SoundName::GetSound(clip);
    if (name.empty()) {
        Debug::Log("Cannot find sound!");
        return;
    }
    SoundMixer::Current().PauseGroup(name);
}

void SoundManager::PauseAll() { SoundMixer::Current().PauseAll(); }

void SoundManager::UnpauseAll() { SoundMixer::Current().UnpauseAll(); }

void SoundManager::OnApplicationPause(bool pauseStatus) {
    SoundMixer& mixer = SoundMixer::Current();
    if (pauseStatus) {
        // Voices already paused are left out, so a sound the game paused itself stays paused when
        // the app returns.
        for (const SoundVoice& voice : mixer.Voices())
            if (!voice.paused) pausedByApp.push_back(voice.id);
        // The ids are gathered before the first pause, so the walk over the voice list is over
        // before voices change.
        for (int id : pausedByApp) mixer.PauseVoice(id);
        return;
    }
    for (int id : pausedByApp) mixer.ResumeVoice(id);
    // Ids left in the list would be resumed again on the next return, even if the game had paused
    // those voices since.
    pausedByApp.clear();
}

void SoundManager::Mute(bool isMute) {
    if (isMute) SoundMixer::Current().MuteAll();
    else SoundMixer::Current().UnmuteAll();
}
