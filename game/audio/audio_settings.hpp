#pragma once
// The player's sound settings, kept in the settings file: the sound switch ("Sound": 1 on, 0 off,
// as the main menu's sound button writes it) and the music and effects volumes ("MusicVolume",
// "EffectsVolume": 0 to 1, default 1). Changes apply to the mixer at once.
class AudioSettings {
public:
    static bool SoundOn();
    // Stores the switch and mutes or unmutes every sound.
    static void SetSoundOn(bool on);
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static float EffectsVolume();
    static void SetEffectsVolume(float volume);
    // Gives the mixer the stored volumes (the switch is the sound manager's to apply).
    static void ApplyVolumes();
};
