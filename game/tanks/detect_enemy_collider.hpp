#pragma once
// The player's target detector: a trigger area that travels with the main camera and lists the
// enemies inside it; each frame it chooses the nearest one in line of sight of the player's tank
// and puts the aim marker on it.
#include <optional>

#include "engine/core/core.hpp"
#include "engine/physics/collider_2d.hpp"
#include "game/core/extended_list.hpp"

class DetectEnemyCollider : public Component {
public:
    bool foundEnemy = false;
    std::optional<Vector3> target;
    // The enemies inside the area; an object that entered twice is listed twice.
    ExtendedList<Ref<GameObject>> enemies;
    Ref<GameObject> Aim;
    bool enemyInList = false;

    // The chosen enemy's position; none when no listed enemy is in line of sight.
    const std::optional<Vector3>& Target() const { return target; }
    // Shows or hides the aim marker.
    void ShowAim(bool visible);

    // Watches the list: it empties the target when the last enemy leaves.
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

private:
    std::optional<Vector3> ChooseTarget() const;
};
