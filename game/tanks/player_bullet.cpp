/*
 * Adds hits on enemy tanks and enemy bullets to the base wall rule; either one ends this bullet.
 */
#include "game/tanks/player_bullet.hpp"

#include "game/core/tags.hpp"
#include "game/tanks/enemy_bullet.hpp"
#include "game/tanks/tank.hpp"

void PlayerBullet::OnCollisionEnter2D(const Collision2D& collision) {
    Bullet::OnCollisionEnter2D(collision);
    GameObject* other = collision.gameObject.get();
    if (!other) return;
    if (other->CompareTag(Tags::EnemyTank)) {
        if (auto* tank = other->GetComponent<::Tank>()) {
            float amount = Damage;
            tank->ReceiveDamage(amount);
        }
        ReleaseToPool();
    }
    if (other->CompareTag(Tags::EnemyBullet)) {
        // Both bullets go; if the other was already put away, its ReleaseToPool returns without a
        // second release.
        if (auto* enemyBullet = other->GetComponent<EnemyBullet>()) enemyBullet->ReleaseToPool();
        ReleaseToPool();
    }
}
