#pragma once
// The game's sound groups, one per sound name the sound manager plays, with their clips.
#include <vector>

#include "engine/audio/sound_mixer.hpp"

class GameSoundBank {
public:
    // The groups, synthesised on the first call (about 30 ms) and shared afterwards.
    static const std::vector<SoundGroup>& Groups();
    // Adds every group to `mixer`, replacing groups of the same names.
    static void Install(SoundMixer& mixer);
    // Installs only when `mixer` lacks one of the groups (the sound manager calls this at creation).
    static void EnsureInstalled(SoundMixer& mixer);
};
