/*
 * Picks the enemy the player's tank should aim at. Trigger callbacks fill and empty the list, the
 * list's own notifications keep enemyInList in step, and Update moves the area with the camera,
 * then refreshes target, foundEnemy and the marker. Start must subscribe before the first enemy is
 * added, since nothing else raises enemyInList.
 */
#include "game/tanks/detect_enemy_collider.hpp"

#include <algorithm>
#include <vector>

#include "engine/physics/physics_2d.hpp"
#include "engine/render/camera.hpp"
#include "game/core/tags.hpp"
#include "game/tanks/player_controller.hpp"

namespace {
// Matches part of a tag, so one word can cover several tags.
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
            // With enemyInList false, Update no longer calls ChooseTarget, so an old target left
            // here would keep foundEnemy true.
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
    // ChooseTarget uses the player without a check of its own and relies on this return.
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
    std::vector<Candidate> byDistance;
    for (const Ref<GameObject>& enemy : enemies) {
        // A listed enemy may have been destroyed since it entered; its entry then reads empty.
        if (!enemy) continue;
        Vector3 at = enemy->transform()->position();
        byDistance.push_back({at, Vector3::Distance(at, from)});
    }
    // Nearest first, so the first one in sight is the choice and most frames cast a single ray; the
    // stable sort keeps the list's order among equal distances.
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    for (const Candidate& c : byDistance) {
        // The first thing the ray meets decides. With enemies 2 and 5 units away, if the nearer
        // ray stops at something not tagged as a tank, the one at 5 is tried next; an enemy beyond
        // RayLength gives no hit.
        RaycastHit2D hit =
            Physics2D::Raycast(from, Vector2(c.position - from), PlayerController::RayLength, player->DetectLayer);
        if (hit && TagContains(hit.collider->gameObject(), Tags::AnyTank)) return c.position;
    }
    return std::nullopt;
}
