#pragma once
// What a level record's entry places, read from the template store as the level builder reads it
// (the game's content must be registered).
#include "game/core/g_object.hpp"

class PlacedTemplate {
public:
    // The entry names a registered template whose name makes it a laser emitter.
    static bool IsLaserEmitter(const GObject& placed);
    // The entry names an enemy tank's template.
    static bool IsEnemy(const GObject& placed);
    // The entry names something a tank drives onto: a pickup, or a laser's floor switch.
    static bool IsDrivenOnto(const GObject& placed);
};
