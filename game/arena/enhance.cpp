/*
 * Raises a tank's damage and speed by a percentage and puts the saved base values back when the
 * effect is disabled.
 */
#include "game/arena/enhance.hpp"

#include <sstream>

void Enhance::Effect(Tank* target) {
    GiveEffectComponent<Enhance>(target);
    baseDmg = target->Damage();
    baseSpeed = target->MoveSpeed();
    std::ostringstream speed;
    speed << baseSpeed;
    Debug::Log(speed.str());
    // Copies the base values to the receiver, whose OnDisable needs them.
    DataSave();
    // With damage 20 and a bonus of 50 this sets 30.
    target->SetDamage(baseDmg + baseDmg * BonusAttackPercentage / 100.f);
    target->SetMoveSpeed(baseSpeed + baseSpeed * BonusMoveSpeedPercentage / 100.f);
    Consume();
}

void Enhance::OnDisable() {
    Projectile::OnDisable();
    // An object without a Tank has nothing to restore.
    if (Tank* tank = GetComponent<Tank>()) {
        tank->SetDamage(baseDmg);
        tank->SetMoveSpeed(baseSpeed);
    }
}

void Enhance::DataSave() {
    if (auto* receiver = dynamic_cast<Enhance*>(Receiver.get())) {
        receiver->baseDmg = baseDmg;
        receiver->baseSpeed = baseSpeed;
    }
}
