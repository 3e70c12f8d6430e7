/*
 * Update's phase clock alternates between Deactive, which starts the blinking, and WaitActive,
 * which leads through Active to GoLive. GoLive starts the beam and its delayed narrowing side by
 * side. The coroutines share `narrowing`, which scales the widths passed through LineSetWidth, and
 * `alertRoutine`, which lets a new live phase stop the blink.
 */
#include "game/arena/temporary_laser_orb.hpp"

#include "engine/render/sprite_renderer.hpp"

namespace {
// The narrowing takes the beam to 90 %, 80 %, ... 20 % of its width in equal steps.
constexpr int NarrowingSteps = 8;
constexpr float NarrowingPerStep = 0.1f;

SpriteRenderer* PictureOf(const Ref<GameObject>& orb) {
    return orb ? orb->GetComponentInChildren<SpriteRenderer>(true) : nullptr;
}
}  // namespace

void TemporaryLaserOrb::Start() {
    if (!TakeLine()) return;
    // The picture has to be read before LineSetWidth(0), which puts `alert` on the same renderer.
    if (SpriteRenderer* top = PictureOf(TopOrb)) normal = top->sprite;
    LineSetWidth(0);
    if (StartImediately) GoLive();
    else StartCoroutine(WaitActive());
    ActivateLaserPrefab();
    ChangePosition();
}

void TemporaryLaserOrb::Update() {
    if (!line) return;
    lifeTimer += Time::deltaTime;
    if (lifeTimer >= lifeTime) {
        if (isActive) Deactive();
        else StartCoroutine(WaitActive());
        lifeTimer = 0;
    }
    LaserOrb::Update();
}

void TemporaryLaserOrb::Deactive() {
    LaserOrb::Deactive();
    // The last narrowing step leaves 0.2 here; without this reset the next live phase would start
    // at a fifth of its width.
    narrowing = 1.f;
    // With a 5 s phase the blink starts after 3.5 s, and its first five pairs take 2 * (0.25 + 0.2
    // + 0.15 + 0.1 + 0.05) = 1.5 s.
    alertRoutine = StartCoroutine(Alert(lifeTime - AlertTime));
}

Coroutine TemporaryLaserOrb::Alert(float before) {
    co_await WaitForSeconds(before);
    // Five subtractions of 0.05 leave a tiny positive x, so a sixth, one-frame pair follows.
    float x = 0.25f;
    do {
        ChangeSprite(normal);
        co_await WaitForSeconds(x);
        ChangeSprite(alert);
        co_await WaitForSeconds(x);
        x -= 0.05f;
    } while (x > 0);
}

Coroutine TemporaryLaserOrb::WaitActive() {
    // A blink still running could put `alert` back on the orbs after the beam has come on.
    if (alertRoutine) StopCoroutine(alertRoutine);
    alertRoutine = 0;
    co_await NextFrame();
    // Restarting the count here lines the clock up with the wait MinimizeLaser begins in GoLive.
    lifeTimer = 0;
    ChangeSprite(normal);
    StartCoroutine(Active(1));
}

Coroutine TemporaryLaserOrb::Active(float) {
    ActivateLaserPrefab();
    LineSetWidth(BeamWidth);
    GoLive();
    co_return;
}

void TemporaryLaserOrb::GoLive() {
    StartCoroutine(LaserOn());
    StartCoroutine(MinimizeLaser(lifeTime - NarrowingTime));
}

Coroutine TemporaryLaserOrb::MinimizeLaser(float before) {
    co_await WaitForSeconds(before);
    // With a 5 s phase the steps start at 3.2 s and come every 1.8 / 8 = 0.225 s.
    for (int step = 1; step <= NarrowingSteps; ++step) {
        narrowing = 1.f - NarrowingPerStep * static_cast<float>(step);
        co_await WaitForSeconds(NarrowingTime / NarrowingSteps);
    }
}

void TemporaryLaserOrb::LineSetWidth(float f) {
    ChangeSprite(f > 0 ? normal : alert);
    LaserOrb::LineSetWidth(f * narrowing);
}

void TemporaryLaserOrb::ChangeSprite(const SpritePtr& sprite) {
    for (const Ref<GameObject>* orb : {&TopOrb, &BotOrb})
        if (SpriteRenderer* picture = PictureOf(*orb)) picture->sprite = sprite;
}
