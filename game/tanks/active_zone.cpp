/*
 * Clears Active on the listed enemies at start and sets it again on the player's first entry,
 * skipping enemies that no longer exist.
 */
#include "game/tanks/active_zone.hpp"

#include "engine/physics/collider_2d.hpp"
#include "game/core/tags.hpp"

void ActiveZone::Start() {
    for (const Ref<EnemyTank>& enemy : EnemyList)
        if (enemy) enemy->Active = false;
}

void ActiveZone::OnTriggerEnter2D(Collider2D* other) {
    if (Triggered || !other || !other->gameObject()->CompareTag(Tags::AllyTank)) return;
    for (const Ref<EnemyTank>& enemy : EnemyList)
        if (enemy) enemy->Active = true;
    Triggered = true;
}
