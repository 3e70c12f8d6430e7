/*
 * Holds the comparisons that tie a record's entries to objects in the arena. Placed objects and
 * lasers go through Near, which tolerates small float differences, while enemies are compared by
 * their whole transform. Absent lists and entries lacking the needed transform or position match
 * nothing.
 */
#include "game/level/level_rules.hpp"

#include <cmath>

// A NaN coordinate fails its comparison, so it is near nothing, itself included.
bool LevelRules::Near(Vector3 a, Vector3 b, float tolerance) {
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance && std::fabs(a.z - b.z) < tolerance;
}

bool LevelRules::IsLaserEmitter(const std::string& objectName) { return objectName.find("Laser") != std::string::npos; }

bool LevelRules::PositionMatches(const GObject& entry, Vector3 placedAt) {
    return entry.transform && entry.transform->position && Near(entry.transform->position->toVector3(), placedAt);
}

bool LevelRules::AnyPositionMatches(const std::optional<std::vector<GObject>>& entries, Vector3 placedAt) {
    if (!entries) return false;
    for (const GObject& entry : *entries)
        if (PositionMatches(entry, placedAt)) return true;
    return false;
}

bool LevelRules::EnemyMatches(const GObject& entry, const GObject& enemy) {
    // An enemy without a transform matches no entry, not even one that lacks a transform too.
    return enemy.transform && enemy.transform->Equals(entry.transform);
}

bool LevelRules::AnyEnemyMatches(const std::optional<std::vector<GObject>>& entries, const GObject& enemy) {
    if (!entries) return false;
    for (const GObject& entry : *entries)
        if (EnemyMatches(entry, enemy)) return true;
    return false;
}

const LaserData* LevelRules::LaserAt(const LevelData& level, Vector3 emitterAt) {
    if (!level.Lasers) return nullptr;
    // Record order decides: with two lasers based at the same place, the later one is not reached.
    for (const LaserData& laser : *level.Lasers)
        if (laser.BasePosition && laser.BasePosition->position &&
            Near(laser.BasePosition->position->toVector3(), emitterAt))
            return &laser;
    return nullptr;
}
