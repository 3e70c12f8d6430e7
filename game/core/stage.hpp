#pragma once
// A stage as the match controller plays it: the enemy tanks it switches on, the objects switched on
// and the objects destroyed when it starts. Hand-built levels set these up as editor data; the
// level builder makes them for data levels.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

struct Stage {
    int StageNumber = 0;
    std::vector<Ref<GameObject>> monsters;
    std::vector<Ref<GameObject>> projectile;
    std::vector<Ref<GameObject>> DestroyOnRoundStart;
};
