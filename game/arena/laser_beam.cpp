/*
 * Leaves the tank test and the damage to LaserDamage; the start sound serves for hits too.
 */
#include "game/arena/laser_beam.hpp"

#include "game/arena/laser_damage.hpp"

void LaserBeam::Start() { LaserDamage::Play(SoundManager::ESound::StartLaser); }

void LaserBeam::OnTriggerEnter2D(Collider2D* other) {
    if (LaserDamage::IsTank(other)) LaserDamage::KillTank(other, SoundManager::ESound::StartLaser);
}
