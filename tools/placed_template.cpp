#include "tools/placed_template.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "game/level/level_rules.hpp"

bool PlacedTemplate::IsLaserEmitter(const GObject& placed) {
    const GameObject* source = Templates::Find(placed.prefabPath);
    return source && LevelRules::IsLaserEmitter(source->name);
}
