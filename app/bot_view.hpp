#pragma once
// What the autoplay bot sees of a match: only what a player sees on screen — where the tanks,
// power-ups (and which of them heal), enemy bullets and live laser beams are, its own health bar,
// and whether the turret's aim marker shows.
#include <vector>

#include "engine/core/math.hpp"

struct BeamSegment {
    Vector2 a, b;
};

// An enemy bullet and the way it flies.
struct BulletSeen {
    Vector2 at;
    Vector2 heading;
};

struct BotView {
    bool playerAlive = false;
    Vector2 player;
    float health = 0;
    float maxHealth = 0;
    std::vector<Vector2> enemies;
    std::vector<Vector2> pickups;
    // The subset of `pickups` that gives health back.
    std::vector<Vector2> heals;
    std::vector<BulletSeen> enemyBullets;
    std::vector<BeamSegment> liveBeams;
    bool aimMarkerShown = false;
};

// Reads the running scene.
BotView LookAtScene();
