#pragma once
// The blast of a bomb, on the bomb's ExplodeRange child. Every tank inside its circle trigger as it
// is switched on takes the bomb's Damage (through the tank's damage path, so a shield cancels it);
// the circle then goes, so tanks arriving later are spared, and the bomb is removed 0.5 s later.
#include "engine/core/core.hpp"
#include "engine/render/sprite_renderer.hpp"

class Bomb;

class Explosion : public Component {
public:
    // Seconds of game time between the first hit and the bomb's removal.
    static constexpr float RemoveTime = 0.5f;

    Ref<Bomb> bomb;
    // Hidden when the blast hits (the bomb's picture).
    Ref<SpriteRenderer> sprite;

    // A tank (tag containing "Tank") inside the circle starts its own ExplodeAnim.
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    Coroutine ExplodeAnim(Ref<GameObject> target);
};
