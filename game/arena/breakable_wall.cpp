/*
 * Breaks a crate once, whichever of a touch or a direct call comes first. Both lead to DestroyBox,
 * which removes a hidden crate directly or starts SelfDestroy for the visible break.
 */
#include "game/arena/breakable_wall.hpp"

#include <string>

#include "engine/physics/collider_2d.hpp"
#include "game/arena/arena_sound.hpp"
#include "game/core/tags.hpp"
#include "game/tanks/bullet.hpp"

namespace {
// Matches part of the tag, so "EnemyBullet" would count as a "Bullet".
bool TagContains(const GameObject* object, const char* word) { return object->tag.find(word) != std::string::npos; }
}  // namespace

void BreakableWall::DestroyBox() {
    if (alreadyDestroy) return;
    // Set before the coroutine starts, so further touches during the break cannot start a second
    // one.
    alreadyDestroy = true;
    // A crate that is not shown has nothing to play: it just goes.
    if (!isActiveAndEnabled()) {
        ::Destroy(gameObject());
        return;
    }
    StartCoroutine(SelfDestroy());
}

void BreakableWall::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* touching = other->gameObject();
    if (TagContains(touching, Tags::AnyBullet)) {
        DestroyBox();
        // Outside the guard in DestroyBox, so it also runs for a crate that is already breaking.
        if (auto* bullet = touching->GetComponent<Bullet>()) bullet->ReleaseToPool();
    }
    if (TagContains(touching, Tags::AnyTank)) DestroyBox();
}

Coroutine BreakableWall::SelfDestroy() {
    ArenaSound::Play(SoundManager::ESound::WoodboxBreak, true);
    if (ParticleSystem) ParticleSystem->SetActive(true);
    if (sprite) ::Destroy(sprite.get());
    if (BreakEffect) Instantiate(BreakEffect.get(), transform()->position(), Vector3::zero());
    co_await WaitForSeconds(BreakTime);
    ::Destroy(gameObject());
}
