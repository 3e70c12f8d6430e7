#pragma once
// The bubble drawn around a shielded tank. It follows its tank, plays "Create" as it appears and
// "Break" so that the break clip ends `Duration` seconds after it was made; the end of that clip
// removes it (without an animator it goes when the break would start). A repeat shield makes a
// second bubble with its own timeline.
#include "engine/core/core.hpp"
#include "engine/render/animator.hpp"

class ShieldVFX : public Component {
public:
    Ref<Animator> anim;
    // Seconds from the bubble's making to the end of its break; set by the shield pickup.
    float Duration = 0.f;
    Ref<GameObject> target;

    void SetTarget(GameObject* value) { target = value; }
    void SelfDestroy();

    // Takes the object's animator and lets the end of its "ShieldBreak" clip remove the bubble.
    void Awake() override;
    // Runs as the bubble is made, before the pickup sets Duration and target.
    void OnEnable() override;
    void Update() override;

private:
    Coroutine StartDestroy();
};
