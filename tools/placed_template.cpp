/*
 * Each check looks up the entry's prefab path among the registered templates and tests what it
 * finds, so a path without a template answers false.
 */
#include "tools/placed_template.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "game/arena/on_off_button.hpp"
#include "game/arena/projectile.hpp"
#include "game/level/level_rules.hpp"
#include "game/tanks/enemy_tank.hpp"

bool PlacedTemplate::IsLaserEmitter(const GObject& placed) {
    const GameObject* source = Templates::Find(placed.prefabPath);
    // Goes by the template's name, not its components, so renaming a template can change the
    // answer.
    return source && LevelRules::IsLaserEmitter(source->name);
}

bool PlacedTemplate::IsEnemy(const GObject& placed) {
    const GameObject* source = Templates::Find(placed.prefabPath);
    return source && source->GetComponent<EnemyTank>();
}

bool PlacedTemplate::IsDrivenOnto(const GObject& placed) {
    const GameObject* source = Templates::Find(placed.prefabPath);
    return source && (source->GetComponent<Projectile>() || source->GetComponent<OnOffButton>());
}
