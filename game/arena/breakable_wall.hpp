#pragma once
// A crate that breaks the first time a bullet or a tank touches it, or when a stage start clears
// it: the crate-break sound, its particles on, its picture swapped for a break effect, and the
// crate gone half a second later. Bullets that enter it are absorbed, also while it breaks.
#include "engine/core/core.hpp"
#include "game/tanks/i_destroyable.hpp"

class BreakableWall : public Component, public IDestroyable {
public:
    // Seconds of game time between the start of the break and the crate's removal.
    static constexpr float BreakTime = 0.5f;

    // The particle effect object, inactive until the crate breaks.
    Ref<GameObject> ParticleSystem;
    // Template of the effect left where the crate stood.
    Ref<GameObject> BreakEffect;
    // The object showing the crate's picture.
    Ref<GameObject> sprite;
    bool alreadyDestroy = false;

    // Starts the break unless it has already started; a crate not active in the scene is removed
    // at once, without sound or effects.
    void DestroyBox();
    // What a stage start calls on the objects it clears: the same break, with sound and effects.
    void Destroy() override { DestroyBox(); }

    // A bullet (tag containing "Bullet") breaks the crate and goes back to its pool; a tank
    // (tag containing "Tank") breaks it.
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    Coroutine SelfDestroy();
};
