#pragma once
// A simple particle effect: on Play it fires `burstCount` particles at once and then emits
// `emissionRate` per second for `duration` seconds (over and over when looping). Each particle flies
// off at `startSpeed` in a direction within `spreadAngle` degrees around the object's up axis, lives
// `startLifetime` seconds, and blends from startColor to endColor and from startSize to
// startSize × endSizeFactor. Sizes and speeds are world units. Particles use their own seeded random
// sequence, so effects never change the game's random numbers.
#include <cstdint>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/render/world_renderer.hpp"

class ParticleSystem : public WorldRenderer {
public:
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;  // plays whenever the component becomes enabled
    float startLifetime = 1;
    float startSpeed = 1;
    float startSize = 0.1f;
    float endSizeFactor = 1;
    Color startColor = Color::white();
    Color endColor = {1, 1, 1, 0};
    float emissionRate = 10;
    int burstCount = 0;
    float spreadAngle = 360;
    float shapeRadius = 0;   // particles start anywhere within this distance of the object
    float gravity = 0;       // world units per second squared, pulling towards -y
    float drag = 0;          // share of speed lost per second
    bool worldSpace = true;  // false: particles move along with the object
    bool useUnscaledTime = false;
    int maxParticles = 200;
    SpritePtr sprite;  // nullptr: a soft round dot

    // Restarts the emission clock and fires the burst.
    void Play();
    // Stops emitting; particles in flight live out their lifetime.
    void Stop();
    void Clear() { particles.clear(); }
    void Emit(int count);
    // True from Play until Stop, or until a non-looping effect has emitted for `duration` and its
    // last particle has died.
    bool isPlaying() const { return playing; }
    bool isEmitting() const { return emitting; }
    int particleCount() const { return static_cast<int>(particles.size()); }
    // Advances the effect by `seconds` at once, as if that much time had passed.
    void Simulate(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void DrawWorld(Renderer& renderer, const Camera& camera) override;

private:
    struct Particle {
        Vector2 position;  // world, or relative to the object when not worldSpace
        Vector2 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
    };
    float NextRandom();  // [0, 1)
    void Step(float dt);

    std::vector<Particle> particles;
    float elapsed = 0;
    float emitDebt = 0;
    bool playing = false;
    bool emitting = false;
    std::uint32_t rng = 0;
};
