#include "game/match/spawn_warning.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/circle_collider_2d.hpp"
#include "game/core/i_match_events.hpp"
#include "game/match/spawn_placement.hpp"
#include "game/tanks/enemy_tank.hpp"

namespace {
// The ring pops open over this many real seconds, so a wave that waits frozen behind the
// tap-to-start overlay already shows its rings.
constexpr float RingOpenSeconds = 0.2f;
// Shares of the warning: the tank starts to fade in at the first, the ring starts to fade out at the second.
constexpr float FadeIn = 0.45f;
constexpr float Closing = 0.7f;
// Degrees a second the ring turns, and its slight breathing.
constexpr float Spin = 200.f;
constexpr float Breath = 0.06f;
constexpr float BreathRate = 12.f;

float Share(float t, float from, float to) { return std::clamp((t - from) / (to - from), 0.f, 1.f); }

// Overshoots a little before it settles at 1.
float OutBack(float t) {
    constexpr float c = 1.7f;
    const float u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}
}  // namespace

void SpawnWarning::OnEnable() {
    if (SceneManager::IsSceneUnloading()) return;
    MoveOffThePlayer();
    auto* tank = GetComponent<EnemyTank>();
    length = tank ? tank->WaitBeforeUpdate : warning;
    if (length <= 0) return;
    pictures.clear();
    for (SpriteRenderer* picture : gameObject()->GetComponentsInChildren<SpriteRenderer>(true))
        if (!portal || picture->gameObject() != portal.get()) pictures.push_back({picture, picture->color.a});
    age = 0;
    opened = 0;
    if (portal) {
        restScale = portal->transform()->localScale();
        portal->SetActive(true);
    }
    Update();
}

void SpawnWarning::MoveOffThePlayer() {
    IMatchEvents* match = IMatchEvents::Instance();
    GameObject* player = match ? match->PlayerObject() : nullptr;
    if (!player || !player->activeInHierarchy()) return;
    auto* body = GetComponent<CircleCollider2D>();
    const float radius = body ? body->radius() : 0.f;
    const Vector3 at = transform()->position();
    if (auto spot =
            SpawnPlacement::MoveAwayFrom(Vector2(at), Vector2(player->transform()->position()), radius, gameObject()))
        transform()->SetPosition({spot->x, spot->y, at.z});
}

void SpawnWarning::Update() {
    if (age < 0) return;
    age += Time::deltaTime;
    opened += Time::unscaledDeltaTime;
    const float t = age / length;
    if (t >= 1) {
        Finish();
        return;
    }
    ShowTank(ghost + (1 - ghost) * Share(t, FadeIn, 1));
    if (!portal) return;
    Transform* ring = portal->transform();
    const float open = OutBack(std::min(opened / RingOpenSeconds, 1.f)) * (1 + Breath * std::sin(age * BreathRate));
    ring->SetLocalScale({restScale.x * open, restScale.y * open, restScale.z});
    ring->SetRotationZ(-Spin * age);
    if (auto* picture = portal->GetComponent<SpriteRenderer>()) picture->color.a = 1 - Share(t, Closing, 1);
}

void SpawnWarning::OnDisable() {
    if (age >= 0) Finish();
}

void SpawnWarning::Finish() {
    age = -1;
    ShowTank(1);
    if (!portal) return;
    portal->transform()->SetLocalScale(restScale);
    if (auto* picture = portal->GetComponent<SpriteRenderer>()) picture->color.a = 1;
    portal->SetActive(false);
}

void SpawnWarning::ShowTank(float opacity) {
    for (const Faded& faded : pictures)
        if (faded.picture) faded.picture->color.a = faded.alpha * opacity;
}
