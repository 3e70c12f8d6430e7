#pragma once
// What the autoplay bot sees of a match: only what a player sees on screen — where the tanks,
// power-ups and live laser beams are, and whether the turret's aim marker shows.
#include <vector>

#include "engine/core/math.hpp"

struct BeamSegment {
    Vector2 a, b;
};

struct BotView {
    bool playerAlive = false;
    Vector2 player;
    std::vector<Vector2> enemies;
    std::vector<Vector2> pickups;
    std::vector<BeamSegment> liveBeams;
    bool aimMarkerShown = false;
};

// Reads the running scene.
BotView LookAtScene();
