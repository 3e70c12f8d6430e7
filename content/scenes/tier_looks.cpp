/*
 * Picks an arena's colours from a level and paints them on its sprites. ForLevel chooses one of
 * three constant looks; Apply and ApplyToWall both paint through Tint.
 */
#include "content/scenes/tier_looks.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "game/core/object_names.hpp"
#include "game/tanks/tank_upgrade_levels.hpp"

namespace {
// Overwrites the colour instead of blending it, so applying another look later leaves no trace of
// the first.
void Tint(GameObject* root, Color color) {
    for (SpriteRenderer* r : root->GetComponentsInChildren<SpriteRenderer>(true)) r->color = color;
}
}  // namespace

ArenaLook ArenaLook::ForLevel(int level) {
    // The higher threshold is tested first, since a boss level would pass the elite test as well.
    if (level >= TankUpgradeLevels::BossUpgradeLevel) return TierLooks::Ember;
    return level >= TankUpgradeLevels::EliteUpgradeLevel ? TierLooks::Field : TierLooks::Steel;
}

void ArenaLook::Apply(GameObject* arena) const {
    if (!arena) return;
    if (Transform* ground = arena->transform()->Find(ObjectNames::Floor)) Tint(ground->gameObject(), floor);
    if (Transform* border = arena->transform()->Find(ObjectNames::Border)) Tint(border->gameObject(), walls);
}

void ArenaLook::ApplyToWall(GameObject* wall) const { Tint(wall, walls); }
