#pragma once
// The game's sound groups, one per sound name the sound manager plays, with their clips.
#include "engine/audio/sound_mixer.hpp"

class GameSoundBank {
public:
    // Synthesises every clip and adds the groups to `mixer` (run once at start-up).
    static void Install(SoundMixer& mixer);
};
