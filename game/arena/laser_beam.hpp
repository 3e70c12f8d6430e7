#pragma once
// A fixed laser beam with a trigger collider: a tank that enters it loses its whole health. Only
// the entering contact counts; a tank that stays inside is not hit again.
#include "engine/core/core.hpp"

class LaserBeam : public Component {
public:
    // Plays "Start Laser".
    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};
