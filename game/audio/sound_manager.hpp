#pragma once
// Every sound of the game is played here by key: the key names a group of the sound mixer, which
// owns the clips, their variations, volumes and looping. The manager keeps no state of its own
// beyond the voices the app's going to the background paused; mute, pause and what plays live in
// the mixer.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/singleton.hpp"

class SoundMixer;

class SoundManager : public Singleton<SoundManager> {
public:
    enum class ESound : int32_t {
        Lose = 0,
        Win = 1,
        Open = 2,
        Close = 3,
        WoodboxBreak = 4,
        PlayerShoot = 5,
        Click = 6,
        HitLaser = 7,
        GainBuff = 8,
        StartLaser = 9,
        EnemyShoot = 10,
        OnPlayMusic = 11,
        Explosion = 12,
        MenuBackgroundMusic = 13,
        RaidBoss = 14,
    };

    class SoundName {
    public:
        // The mixer group a key plays; empty for a value outside the enumeration.
        static std::string GetSound(ESound sound);
    };

    // Puts the game's sound groups into a mixer that lacks them. The content sets it (the sounds
    // are content, as the sprites are); a manager runs it when it is created.
    static inline std::function<void(SoundMixer&)> InstallSounds;

    // Registers the instance, makes sure the mixer has the game's groups, then mutes or unmutes by
    // the stored "Sound" (only 1 means on), also when this instance is a duplicate, and applies the
    // stored music and effects volumes.
    void Awake() override;
    // Sets the listener volume to full.
    void Start() override;

    // Plays the key's group once. Looping and pitch variation belong to the group, so `isLoop` and
    // `random_pitch` change nothing.
    void Play(ESound clip, bool isLoop, bool random_pitch);
    // Pauses every playing voice of the key's group.
    void Pause(ESound clip);
    void PauseAll();
    void UnpauseAll();
    // Mutes or unmutes the whole mixer; sounds started while muted play silently.
    void Mute(bool isMute);
    // The app going to the background pauses what is playing; coming back resumes just those.
    void OnApplicationPause(bool pauseStatus) override;

private:
    std::vector<int> pausedByApp;
};
