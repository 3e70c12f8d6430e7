#pragma once
// The pictures the player's tank shows at one of its levels.
#include "engine/render/sprite.hpp"

struct TankLevel {
    int Level = 1;
    SpritePtr Barrel;
    SpritePtr Body;
};
