/*
 * Matches stage entries to placed objects and reads template names from prefab paths, using only
 * the data passed in.
 */
#include "tools/level_rules.hpp"

#include <cmath>

std::string LevelRules::TemplateName(const std::string& prefabPath) {
    // "Arena/LaserRed" gives "LaserRed", a path with no slash is returned whole, and one ending in
    // a slash gives an empty name.
    size_t slash = prefabPath.find_last_of('/');
    return slash == std::string::npos ? prefabPath : prefabPath.substr(slash + 1);
}

bool LevelRules::IsLaserEmitter(const GObject& placed) {
    return TemplateName(placed.prefabPath).find("Laser") != std::string::npos;
}

bool LevelRules::Near(const MyVector3& a, const MyVector3& b, float tolerance) {
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance && std::fabs(a.z - b.z) < tolerance;
}

bool LevelRules::PositionMatches(const GObject& entry, const GObject& placed) {
    return entry.transform && entry.transform->position && placed.transform && placed.transform->position &&
           Near(*entry.transform->position, *placed.transform->position);
}

// Unlike PositionMatches, this has no tolerance and compares the whole transform; if either side
// lacks one, there is no match.
bool LevelRules::EnemyMatches(const GObject& entry, const GObject& enemy) {
    return entry.transform && enemy.transform && entry.transform->Equals(*enemy.transform);
}

bool LevelRules::AnyEnemyMatches(const std::optional<std::vector<GObject>>& entries, const GObject& enemy) {
    if (!entries) return false;
    for (const GObject& e : *entries)
        if (EnemyMatches(e, enemy)) return true;
    return false;
}
