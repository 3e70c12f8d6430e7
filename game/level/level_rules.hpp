#pragma once
// How the level builder matches a level record's entries to what it places: stage entries to
// placed objects by position, monster entries to enemies by their whole placement, laser records
// to laser emitters by the emitter's position. The level tool checks files by the same rules.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "game/core/g_object.hpp"
#include "game/core/level_data.hpp"

class LevelRules {
public:
    // Positions this close on every axis are the same place.
    static constexpr float PositionTolerance = 0.0001f;

    // True when every axis differs by strictly less than `tolerance`.
    static bool Near(Vector3 a, Vector3 b, float tolerance = PositionTolerance);
    // A placed object whose name (that of its template) contains "Laser" is a laser emitter, which
    // the builder fits with its laser record.
    static bool IsLaserEmitter(const std::string& objectName);
    // The entry has a position near `placedAt`.
    static bool PositionMatches(const GObject& entry, Vector3 placedAt);
    // Some entry has a position near `placedAt`.
    static bool AnyPositionMatches(const std::optional<std::vector<GObject>>& entries, Vector3 placedAt);
    // A stage's monster entry names this enemy: exactly the same position, rotation and scale.
    static bool EnemyMatches(const GObject& entry, const GObject& enemy);
    static bool AnyEnemyMatches(const std::optional<std::vector<GObject>>& entries, const GObject& enemy);
    // The first laser record whose base is near `emitterAt`; nullptr when none is.
    static const LaserData* LaserAt(const LevelData& level, Vector3 emitterAt);
};
