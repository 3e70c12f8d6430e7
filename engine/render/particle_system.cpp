/*
 * Keeps a list of particles, moves them step by step and draws them as sprites. Update and
 * Simulate both go through Step, which ages and moves the particles, removes the expired ones and
 * then adds new ones through Emit. When a one-shot effect stops emitting by itself, playing stays
 * true until the list is empty.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/pixel_painter.hpp"
#include "engine/render/renderer.hpp"

namespace {
const Sprite& SoftDot() {
    static SpritePtr dot = [] {
        PixelImage img(32, 32);
        PixelPainter(img).Fill(
            Shape::Circle({16, 16}, 15),
            Paint::Radial({16, 16}, 15, {{0, Color::white()}, {0.5f, {1, 1, 1, 0.8f}}, {1, {1, 1, 1, 0}}}));
        return Sprite::Create("particle", Texture::FromImage(img));
    }();
    return *dot;
}
}  // namespace

float ParticleSystem::NextRandom() {
    // A state of 0 means not yet seeded; xorshift could never leave 0 by itself.
    if (rng == 0) rng = 0x9E3779B9u ^ static_cast<std::uint32_t>(GetInstanceID() * 2654435761u);
    // xorshift32: small, fast and independent of the game's generator.
    rng ^= rng << 13;
    rng ^= rng >> 17;
    rng ^= rng << 5;
    // The top 24 bits fit a float exactly, so the result cannot round up to 1.
    return (rng >> 8) / 16777216.f;
}

void ParticleSystem::Play() {
    playing = true;
    emitting = true;
    elapsed = 0;
    emitDebt = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop() {
    playing = false;
    emitting = false;
}

void ParticleSystem::Emit(int count) {
    Vector3 origin3 = transform()->position();
    Vector2 origin = worldSpace ? Vector2{origin3.x, origin3.y} : Vector2{};
    // Angle 0 points along +x, so 90 degrees are added to centre the spread on the up axis.
    float heading = transform()->rotationZ() + 90.f;
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        float spawnAngle = NextRandom() * 2 * Mathf::PI;
        // The square root spreads particles evenly over the disc; a plain random distance would
        // crowd them at the centre.
        float spawnDist = shapeRadius * std::sqrt(NextRandom());
        float dir = (heading + (NextRandom() - 0.5f) * spreadAngle) * Mathf::Deg2Rad;
        Particle p;
        p.position = origin + Vector2{std::cos(spawnAngle), std::sin(spawnAngle)} * spawnDist;
        p.velocity = Vector2{std::cos(dir), std::sin(dir)} * startSpeed;
        p.age = 0;
        // The floor keeps age / lifetime defined in DrawWorld.
        p.lifetime = std::max(startLifetime, 1e-3f);
        p.size = startSize;
        p.rotation = NextRandom() * 360.f;
        particles.push_back(p);
    }
}

void ParticleSystem::OnEnable() {
    WorldRenderer::OnEnable();
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    WorldRenderer::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::Update() { Step(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); }

void ParticleSystem::Simulate(float seconds) {
    // Frame-sized steps keep drag and gravity the same as in play.
    for (; seconds > 1e-6f; seconds -= 1 / 60.f) Step(std::min(seconds, 1 / 60.f));
}

void ParticleSystem::Step(float dt) {
    if (dt <= 0) return;
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        // Held at 0 so that strong drag stops a particle instead of reversing it.
        p.velocity *= std::max(0.f, 1 - drag * dt);
        p.position += p.velocity * dt;
    }
    // Removal comes before emission, so the freed places count towards maxParticles in the same
    // step.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting) {
        // A one-shot effect emits only for what is left of duration: with 0.01 s left and a dt of
        // 0.016, the window is 0.01.
        float window = loop ? dt : std::clamp(duration - elapsed, 0.f, dt);
        emitDebt += emissionRate * window;
        int n = static_cast<int>(emitDebt);
        // The fraction carries over: at 10 per second and 60 steps per second each step adds about
        // 0.167, so a particle appears roughly every sixth step.
        emitDebt -= n;
        Emit(n);
        elapsed += dt;
        if (loop) {
            // Each new cycle fires the burst again.
            while (duration > 0 && elapsed >= duration) {
                elapsed -= duration;
                Emit(burstCount);
            }
        } else if (elapsed >= duration) {
            emitting = false;
        }
    }
    if (playing && !emitting && particles.empty()) playing = false;
}

void ParticleSystem::DrawWorld(Renderer& renderer, const Camera& camera) {
    if (particles.empty()) return;
    const Sprite& picture = sprite ? *sprite : SoftDot();
    Vector3 o = transform()->position();
    Vector2 offset = worldSpace ? Vector2{} : Vector2{o.x, o.y};
    float ppu = camera.pixelsPerUnit();
    for (const Particle& p : particles) {
        float t = p.age / p.lifetime;
        float size = p.size * Mathf::LerpUnclamped(1, endSizeFactor, t) * ppu;
        if (size < 0.25f) continue;
        Color c = Color::Lerp(startColor, endColor, t);
        if (c.a <= 0) continue;
        Vector3 s = camera.WorldToScreenPoint(Vector3(p.position + offset));
        renderer.DrawSprite(picture, {s.x - size * 0.5f, s.y - size * 0.5f, size, size}, c,
                            p.rotation + camera.WorldToScreenAngle(0));
    }
}
