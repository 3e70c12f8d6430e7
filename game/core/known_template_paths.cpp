/*
 * Decides whether a template path is known, by a linear search of a fixed list and then a lookup
 * in the template store.
 */
#include "game/core/known_template_paths.hpp"

#include <algorithm>

#include "engine/core/templates.hpp"

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<std::string>& KnownTemplatePaths::All() {
    static const std::vector<std::string> paths = {
        "Prefabs/Enemy/Enemy",           "Prefabs/Enemy/Elite",           "Prefabs/Enemy/Boss",
        "Prefabs/Enemy/Minion",          "Prefabs/Grid/Wall",             "Prefabs/Grid/Crate",
        "Prefabs/Projectile/Boost",      "Prefabs/Projectile/Heal",       "Prefabs/Projectile/Shield",
        "Prefabs/Projectile/TripleShot", "Prefabs/Projectile/Bounce",     "Prefabs/Projectile/Bomb",
        "Prefabs/Projectile/Laser",      "Prefabs/Projectile/LaserSwitch",
    };
    return paths;
}

bool KnownTemplatePaths::IsKnown(const std::string& path) {
    const auto& all = All();
    // The comparison is exact, letter case included, and the store is asked only about paths the
    // list lacks.
    return std::find(all.begin(), all.end(), path) != all.end() || Templates::Find(path) != nullptr;
}
