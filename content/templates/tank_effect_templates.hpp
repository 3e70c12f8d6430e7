#pragma once
// The templates every tank shares: the two bullets, the muzzle flash, the bullet impact, the death
// explosion and the track mark; and builders for the parts each tank template carries (health bar,
// track-mark layer).
#include "engine/core/game_object.hpp"
#include "game/tanks/health_bar_controller.hpp"
#include "game/tanks/track_mark_system.hpp"

inline constexpr const char* PlayerBulletPath = "Prefabs/Tank/PlayerBullet";
inline constexpr const char* EnemyBulletPath = "Prefabs/Tank/EnemyBullet";
inline constexpr const char* MuzzleFlashPath = "Prefabs/Tank/MuzzleFlash";
inline constexpr const char* BulletImpactPath = "Prefabs/Tank/BulletImpact";
inline constexpr const char* TankExplosionPath = "Prefabs/Tank/Explosion";
inline constexpr const char* TrackMarkPath = "Prefabs/Tank/TrackMark";

// Registers the shared templates; RegisterTankTemplates calls it.
void RegisterTankEffectTemplates();
// A health bar under `tank`: a dark back, the white trail and the fill coloured from red to green.
HealthBarController* AddTankHealthBar(GameObject* tank);
// The track-mark layer of `tank`: marks `halfGauge` to each side, `behind` units back from the centre,
// laid as if the tank always ran at `moveSpeed`.
TrackMarkSystem* AddTankTrackMarks(GameObject* tank, float halfGauge, float behind, float moveSpeed);
