#pragma once
// One track mark: it fades from alpha 0.7 at 3 per second and is destroyed 0.5 s after it was laid.
// Tanks lay their marks as records of a TrackMarkRing, which fades them by the same rule; this
// component keeps a mark made as an object of the template fading on its own.
#include "engine/core/core.hpp"
#include "engine/render/sprite_renderer.hpp"

class TrackMarkController : public Component {
public:
    static constexpr float LifeTime = 0.5f;
    static constexpr float StartAlpha = 0.7f;
    // Alpha lost per second (it keeps falling below 0 until the mark goes).
    static constexpr float FadeRate = 0.1f * 30.f;
    // A mark's alpha `age` seconds after it was laid.
    static constexpr float AlphaAt(float age) { return StartAlpha - FadeRate * age; }

    Ref<SpriteRenderer> spriteRenderer;
    Color trackColor;
    float alpha = StartAlpha;

    void Start() override;
    void Update() override;
};
