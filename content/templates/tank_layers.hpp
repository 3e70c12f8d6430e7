#pragma once
// Which of the tanks' layers meet. Bullets never touch the side that fired them nor each other's
// kind; a player bullet and an enemy bullet do meet, and cancel. Enemy tanks belong on Enemy: the
// player's aim rays see that layer and enemy bullets pass through it. Bullets pass through everything
// on "Ignore Raycast".
#include <cstdint>

class TankLayers {
public:
    // Sets the pairs that do not collide, in the running engine's physics.
    static void Register();
    // What the player's line-of-sight rays stop at: walls and crates, and enemy tanks.
    static uint32_t PlayerAimMask();
};
