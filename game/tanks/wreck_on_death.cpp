/*
 * Builds a separate wreck object when a tank with no health left is disabled, fills it with
 * optional scorch and hull sprites, and times its removal. The camera shake comes last and needs
 * both a shaker and a preset name.
 */
#include "game/tanks/wreck_on_death.hpp"

#include "engine/render/camera_shaker.hpp"
#include "game/tanks/tank.hpp"

namespace {
constexpr Color Charred{0.22f, 0.2f, 0.18f, 1};
constexpr Color Soot{0.05f, 0.04f, 0.03f, 0.6f};
// Below the tanks and bullets, above the floor and the track marks.
constexpr int WreckOrder = 6;
constexpr int ScorchOrder = -40;
}  // namespace

void WreckOnDeath::OnDisable() {
    // Unloading a scene is no death, so it must not spawn new objects.
    if (SceneManager::IsSceneUnloading()) return;
    auto* tank = GetComponent<Tank>();
    if (!tank || tank->Health() > 0) return;
    const Vector3 at = transform()->position();
    GameObject* wreck = GameObject::Create("Wreck");
    wreck->transform()->SetPosition({at.x, at.y, 0});
    if (scorch) {
        GameObject* mark = GameObject::Create("Scorch", wreck->transform());
        const Vector2 art = scorch->worldSize();
        // Dividing by the sprite's own world size makes the mark scorchSize on both axes: 1.3 over
        // art 2.6 wide gives a scale of 0.5.
        mark->transform()->SetLocalScale({scorchSize / art.x, scorchSize / art.y, 1});
        mark->AddComponent<SpriteRenderer>(scorch, ScorchOrder)->color = Soot;
    }
    if (body && body->sprite) {
        GameObject* hull = GameObject::Create("Hull", wreck->transform());
        hull->transform()->SetRotationZ(body->transform()->rotationZ());
        hull->transform()->SetLocalScale(body->transform()->lossyScale());
        hull->AddComponent<SpriteRenderer>(body->sprite, WreckOrder)->color = Charred;
    }
    Destroy(wreck, lifetime);
    if (CameraShaker* shaker = CameraShaker::Instance(); shaker && !shake.empty()) shaker->Shake(shake);
}
