/*
 * Hands the timed effect to the tank, and refills Duration on enabling unless the object is a
 * pickup.
 */
#include "game/arena/bounce.hpp"

void Bounce::Effect(Tank* target) {
    GiveEffectComponent<Bounce>(target);
    DataSave();
    Consume();
}

void Bounce::OnEnable() {
    if (!IsPickup()) SetDuration(MaxDuration);
}
