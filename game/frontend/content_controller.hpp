#pragma once
// A page cell of the level picker. The match reads its two tank-upgrade levels: the player's tank
// is level 1 below EliteUpgradeLevel, 2 from there, and 3 from BossUpgradeLevel on.
#include "engine/core/core.hpp"

class ContentController : public Component {
public:
    static inline int EliteUpgradeLevel = 16;
    static inline int BossUpgradeLevel = 24;
};
