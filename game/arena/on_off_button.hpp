#pragma once
// The floor switch of an OnOffLaser: every tank that drives onto it flips the laser.
#include "engine/core/core.hpp"
#include "game/arena/on_off_laser.hpp"

class OnOffButton : public Component {
public:
    Ref<OnOffLaser> laser;

    // Needs a trigger collider on this object; only a collider entering counts.
    void OnTriggerEnter2D(Collider2D* other) override;
};
