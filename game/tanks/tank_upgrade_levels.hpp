#pragma once
// The levels at which the player's tank is upgraded: it is level 1 below EliteUpgradeLevel, 2 from
// there, and 3 from BossUpgradeLevel on. The match applies them; the level picker's page cells
// (ContentController) show them.
struct TankUpgradeLevels {
    static inline int EliteUpgradeLevel = 16;
    static inline int BossUpgradeLevel = 24;
};
