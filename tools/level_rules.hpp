#pragma once
// The level builder's matching rules, shared by the level tool's summary and checks.
#include <optional>
#include <string>
#include <vector>

#include "game/core/g_object.hpp"

class LevelRules {
public:
    // The template's name: the last segment of its path.
    static std::string TemplateName(const std::string& prefabPath);
    // A placed pickup that the builder treats as a laser emitter.
    static bool IsLaserEmitter(const GObject& placed);
    // Strictly within `tolerance` on each axis.
    static bool Near(const MyVector3& a, const MyVector3& b, float tolerance = 0.0001f);
    // A stage entry's position matches the placed object's (both present).
    static bool PositionMatches(const GObject& entry, const GObject& placed);
    // A stage's monster entry names this enemy: exactly equal transforms.
    static bool EnemyMatches(const GObject& entry, const GObject& enemy);
    static bool AnyEnemyMatches(const std::optional<std::vector<GObject>>& entries, const GObject& enemy);
};
