/*
 * Turns a touched collider into a sound and damage, using substring tests on its object's tag.
 */
#include "game/arena/laser_damage.hpp"

#include "engine/physics/collider_2d.hpp"
#include "game/core/tags.hpp"
#include "game/tanks/tank.hpp"

namespace {
bool TagContains(const Collider2D* collider, const char* word) {
    // A null collider answers false, so the result of a ray that met nothing can be passed
    // straight in.
    return collider && collider->gameObject()->tag.find(word) != std::string::npos;
}
}  // namespace

bool LaserDamage::IsTank(const Collider2D* collider) { return TagContains(collider, Tags::AnyTank); }

bool LaserDamage::IsShield(const Collider2D* collider) { return TagContains(collider, Tags::AnyShield); }

void LaserDamage::KillTank(const Collider2D* collider, SoundManager::ESound sound) {
    // The collider must not be null here; callers run IsTank first, which rules that out.
    Play(sound);
    Tank* tank = collider->GetComponentInParent<Tank>();
    if (!tank) return;
    float amount = tank->Health();
    tank->ReceiveDamage(amount);
}

void LaserDamage::Play(SoundManager::ESound sound) {
    if (SoundManager* manager = SoundManager::Instance()) manager->Play(sound, false, false);
}
