/*
 * Restarts or adds the tank's Healing component, raises its health by HealingAmount, then attaches
 * a timed effect object to it.
 */
#include "game/arena/healing.hpp"

void Healing::Effect(Tank* target) {
    GiveEffectComponent<Healing>(target);
    DataSave();
    target->SetHealth(target->Health() + HealingAmount);
    if (HealingEffect) {
        EffectGO = Instantiate(HealingEffect.get(), target->transform()->position(), Vector3::zero());
        target->Stick(EffectGO.get());
        Destroy(EffectGO.get(), EffectTime);
    }
    Consume();
}
