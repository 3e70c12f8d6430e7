#pragma once
// How the arena's objects play their sounds: once, never looping; silent when the scene has no
// sound manager (a bare test scene), without a warning.
#include "game/audio/sound_manager.hpp"

class ArenaSound {
public:
    static void Play(SoundManager::ESound sound, bool randomPitch);
};
