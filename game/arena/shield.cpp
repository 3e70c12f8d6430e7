/*
 * Subscribes a callback that zeroes damage and keeps its id for removal. The subscription belongs
 * to the tank's component, since the pickup itself is consumed at once.
 */
#include "game/arena/shield.hpp"

#include "game/arena/shield_vfx.hpp"

void Shield::Effect(Tank* target) {
    Shield* running = GiveEffectComponent<Shield>(target);
    DataSave();
    running->Absorb(target);
    if (VFX) {
        EffectGO = Instantiate(VFX.get(), target->transform()->position(), Vector3::zero());
        if (auto* bubble = EffectGO->GetComponent<ShieldVFX>()) {
            bubble->Duration = MaxDuration;
            bubble->SetTarget(target->gameObject());
        }
    }
    Consume();
}

void Shield::Absorb(Tank* tank) {
    // Dropping a held id first keeps this component at one subscription however often it absorbs.
    if (absorbId) tank->UnsubOnReceiveDamage(absorbId);
    absorbId = tank->SubOnReceiveDamage([this](float& amount) { AbsorbDamage(amount); });
}

void Shield::OnDisable() {
    Projectile::OnDisable();
    Tank* tank = GetComponent<Tank>();
    if (tank && absorbId) tank->UnsubOnReceiveDamage(absorbId);
    absorbId = 0;
}
