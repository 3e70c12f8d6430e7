#pragma once
// Sparks where the player's tank scrapes along a wall: shown at the wall's nearest point while the
// player is steering against it, hidden when the wall is left.
#include "engine/core/core.hpp"
#include "engine/physics/collider_2d.hpp"

class WallCollide : public Component {
public:
    // The spark effect, inactive at rest.
    Ref<GameObject> StarPS;

    void OnTriggerStay2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
};
