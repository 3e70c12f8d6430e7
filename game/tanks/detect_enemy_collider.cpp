#include "game/tanks/detect_enemy_collider.hpp"

#include <algorithm>
#include <vector>

#include "engine/physics/physics_2d.hpp"
#include "engine/render/camera.hpp"
#include "game/core/tags.hpp"
#include "game/tanks/player_controller.hpp"

namespace {
bool TagContains(const GameObject* object, const char* word) {
    return object && object->tag.find(word) != std::string::npos;
}
}  // namespace

void DetectEnemyCollider::ShowAim(bool visible) {
    if (Aim && Aim->activeSelf() != visible) Aim->SetActive(visible);
}

void DetectEnemyCollider::Start() {
    enemies.SubscribeAfterAdd([this] {
        if (enemies.Count() > 0) enemyInList = true;
    });
    enemies.SubscribeAfterRemove([this] {
        if (enemies.Count() == 0) {
            enemyInList = false;
            target.reset();
        }
    });
}

void DetectEnemyCollider::OnTriggerEnter2D(Collider2D* other) {
    if (TagContains(other->gameObject(), Tags::AnyEnemy)) enemies.Add(other->gameObject());
}

void DetectEnemyCollider::OnTriggerExit2D(Collider2D* other) {
    if (TagContains(other->gameObject(), Tags::AnyEnemy)) enemies.Remove(other->gameObject());
}

void DetectEnemyCollider::Update() {
    if (Camera* view = Camera::main()) {
        Vector3 eye = view->transform()->position();
        // Only a real move: a still camera must not make physics rebuild the area every frame.
        Vector3 here{eye.x, eye.y, 0};
        if (transform()->position() != here) transform()->SetPosition(here);
    }
    if (!PlayerController::Instance()) return;
    if (enemyInList) target = ChooseTarget();
    foundEnemy = target.has_value();
    if (foundEnemy && Aim) Aim->transform()->SetPosition(*target);
}

std::optional<Vector3> DetectEnemyCollider::ChooseTarget() const {
    PlayerController* player = PlayerController::Instance();
    Vector3 from = player->transform()->position();
    struct Candidate {
        Vector3 position;
        float distance;
    };
    std::vector<Candidate> inSight;
    for (const Ref<GameObject>& enemy : enemies) {
        if (!enemy) continue;
        Vector3 at = enemy->transform()->position();
        RaycastHit2D hit = Physics2D::Raycast(from, Vector2(at - from), PlayerController::RayLength, player->DetectLayer);
        if (hit && TagContains(hit.collider->gameObject(), Tags::AnyTank)) inSight.push_back({at, Vector3::Distance(at, from)});
    }
    if (inSight.empty()) return std::nullopt;
    auto nearest = std::min_element(inSight.begin(), inSight.end(),
                                    [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    return nearest->position;
}
