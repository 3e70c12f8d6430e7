#pragma once
// The four enemy tanks, stored inactive until their stage switches them on, each under the path the
// level file names; and the activation zone that hand-built scenes place over a group of enemies.

inline constexpr const char* EnemyTankPath = "Prefabs/Enemy/Enemy";
inline constexpr const char* EliteTankPath = "Prefabs/Enemy/Elite";
inline constexpr const char* BossTankPath = "Prefabs/Enemy/Boss";
inline constexpr const char* MinionTankPath = "Prefabs/Enemy/Minion";
inline constexpr const char* ActiveZonePath = "Prefabs/Enemy/ActiveZone";

// Needs the shared tank templates (bullets, flashes, explosion, track marks) registered first.
void RegisterEnemyTemplates();
