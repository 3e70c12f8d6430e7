#include "game/arena/bounce.hpp"

#include "game/arena/bullet_template_flags.hpp"

void Bounce::Effect(Tank* target) {
    GiveEffectComponent<Bounce>(target);
    DataSave();
    BulletTemplateFlags::SetBounce(target->Bullet());
    Consume();
}

void Bounce::OnEnable() {
    if (!IsPickup()) SetDuration(MaxDuration);
}
