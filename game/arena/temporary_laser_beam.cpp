/*
 * Update counts `timer` down and, at zero, hands the inverted `isActive` to FakeDisable, which
 * applies and records it, so each expiry toggles the beam.
 */
#include "game/arena/temporary_laser_beam.hpp"

#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/physics/collider_2d.hpp"
#include "game/arena/laser_damage.hpp"

void TemporaryLaserBeam::Start() {
    ::LaserBeam::Start();
    isActive = gameObject()->activeSelf();
    timer = lifeTime;
}

void TemporaryLaserBeam::Update() {
    timer -= Time::deltaTime;
    if (timer > 0) return;
    FakeDisable(!isActive);
    // Overshoot is dropped: with a 5 s phase, a timer that ended at -0.01 still restarts at 5.
    timer = lifeTime;
}

void TemporaryLaserBeam::FakeDisable(bool Active) {
    if (auto* obstacle = GetComponent<NavMeshObstacle>()) obstacle->SetEnabled(Active);
    if (LaserBeam) LaserBeam->SetEnabled(Active);
    if (auto* trigger = GetComponent<Collider2D>()) trigger->SetEnabled(Active);
    LaserDamage::Play(SoundManager::ESound::StartLaser);
    isActive = Active;
}
