#pragma once
// A tank that a stage switches on shows before it fights: it is first moved off the player's tank
// if it would appear on or beside it, then a warning ring opens where it stands while the tank
// fades in from a faint ghost, for as long as the tank waits before it moves or fires. Presentation
// and placement only: the tank's own timers and rules are untouched.
#include <vector>

#include "engine/core/core.hpp"
#include "engine/render/sprite_renderer.hpp"

class SpawnWarning : public Component {
public:
    // The warning ring, a child of the tank kept inactive at rest.
    Ref<GameObject> portal;
    // Opacity of the tank's pictures while the ring is open, before they fade in.
    float ghost = 0.2f;
    // Seconds the warning lasts when the object carries no enemy tank (whose wait sets it).
    float warning = 1.f;

    bool isWarning() const { return age >= 0; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void MoveOffThePlayer();
    void Finish();
    void ShowTank(float opacity);

    struct Faded {
        Ref<SpriteRenderer> picture;
        float alpha;
    };
    std::vector<Faded> pictures;
    Vector3 restScale{1, 1, 1};
    float length = 1.f;
    // Game seconds into the warning (-1 when none runs), and real seconds since the ring opened.
    float age = -1;
    float opened = 0;
};
