#pragma once
// A page cell of the level picker. Its two tank-upgrade levels (EliteUpgradeLevel,
// BossUpgradeLevel) are those of TankUpgradeLevels, which the match applies.
#include "engine/core/core.hpp"
#include "game/tanks/tank_upgrade_levels.hpp"

class ContentController : public Component, public TankUpgradeLevels {};
