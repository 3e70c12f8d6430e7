#pragma once
// The bounce pickup changes the bounce flag of a tank's bullet template, and later copies take the
// flag. Bullet templates outlive levels, so the flags are put back to what they were first each
// time a new scene loads: bouncing from one pickup never carries over into the next level.
#include <utility>
#include <vector>

#include "engine/core/core.hpp"
#include "engine/core/engine_system.hpp"
#include "game/tanks/bullet.hpp"

class BulletTemplateFlags : public EngineSystem {
public:
    // Sets the bounce flag of the Bullet on `bulletTemplate` (nothing without one), remembering
    // the flag it had before the first change since the last scene load.
    static void SetBounce(GameObject* bulletTemplate);
    void OnSceneChanged() override;

private:
    std::vector<std::pair<Ref<Bullet>, bool>> original;
};
