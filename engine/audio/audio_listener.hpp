#pragma once
// The ear of the scene: the global output volume of the current engine's mixer.
class AudioListener {
public:
    static float volume();
    // Clamped to [0, 1]; applies at once to every voice.
    static void SetVolume(float value);
};
