#pragma once
// The loading screen as an editor would lay it out: a canvas above everything with two steel
// panels that meet in the middle when closed, the toast and the offline block panel.
#include <vector>

#include "engine/core/core.hpp"

namespace LoadingCurtain {
// The levels played in a hand-built scene "Lv " + number rather than built from the level file.
inline const std::vector<int> HandBuiltLevels{24, 28, 32};
// The levels where a boss fights: they play the raid-boss music.
inline const std::vector<int> RaidBossLevels{24, 28, 32};
}  // namespace LoadingCurtain

// Creates the loading screen once and marks it to survive scene changes; later calls hand back the
// live one. Call after the content is registered (it reads the sprite library) and before the first
// scene change that should show the curtain.
GameObject* CreateLoadingCurtain();
