#pragma once
// The game's three music loops, synthesised at start-up: bass, lead with an echo, pads and drums,
// written so the end runs seamlessly into the start.
#include <memory>

#include "engine/audio/audio_clip.hpp"

class MusicLoops {
public:
    // Calm C-major loop for the menus ("c").
    static std::shared_ptr<const AudioClip> Menu();
    // Driving A-minor loop for ordinary levels ("On Play Music").
    static std::shared_ptr<const AudioClip> Battle();
    // Fast, tense D-minor loop for raid-boss levels ("RAIDBOSS").
    static std::shared_ptr<const AudioClip> RaidBoss();
};
