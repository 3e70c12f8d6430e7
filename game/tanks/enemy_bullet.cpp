/*
 * Adds hits on the allied tank to the base wall rule.
 */
#include "game/tanks/enemy_bullet.hpp"

#include "game/core/tags.hpp"
#include "game/tanks/tank.hpp"

void EnemyBullet::OnCollisionEnter2D(const Collision2D& collision) {
    Bullet::OnCollisionEnter2D(collision);
    GameObject* other = collision.gameObject.get();
    if (!other || !other->CompareTag(Tags::AllyTank)) return;
    if (auto* tank = other->GetComponent<::Tank>()) {
        // ReceiveDamage takes a reference and may change it; the copy keeps Damage intact.
        float amount = Damage;
        tank->ReceiveDamage(amount);
    }
    ReleaseToPool();
}
