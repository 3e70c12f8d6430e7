#include "game/arena/explosion.hpp"

#include <string>

#include "engine/physics/circle_collider_2d.hpp"
#include "game/arena/bomb.hpp"
#include "game/core/tags.hpp"

void Explosion::OnTriggerEnter2D(Collider2D* other) {
    if (!other || other->gameObject()->tag.find(Tags::AnyTank) == std::string::npos) return;
    StartCoroutine(ExplodeAnim(other->gameObject()));
}

Coroutine Explosion::ExplodeAnim(Ref<GameObject> target) {
    float amount = bomb ? bomb->Damage : 0.f;
    // Removed at the end of this frame: tanks already inside are hit, later arrivals are not.
    if (auto* range = GetComponent<CircleCollider2D>()) Destroy(range);
    if (Tank* tank = target ? target->GetComponent<Tank>() : nullptr) tank->ReceiveDamage(amount);
    if (sprite) sprite->SetEnabled(false);
    co_await WaitForSeconds(RemoveTime);
    if (bomb) Destroy(bomb->gameObject());
}
