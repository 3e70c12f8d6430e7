#include "content/templates/tank_layers.hpp"

#include "content/templates/game_layers.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/physics_2d.hpp"

void TankLayers::Register() {
    LayerMask::SetLayerName(Player, "Player");
    LayerMask::SetLayerName(PlayerBullet, "Player Bullet");
    LayerMask::SetLayerName(EnemyBullet, "Enemy Bullet");
    LayerMask::SetLayerName(Enemy, "Enemy");
    Physics2D::SetLayerCollision(PlayerBullet, Player, false);
    Physics2D::SetLayerCollision(PlayerBullet, PlayerBullet, false);
    Physics2D::SetLayerCollision(EnemyBullet, Enemy, false);
    Physics2D::SetLayerCollision(EnemyBullet, EnemyBullet, false);
}

uint32_t TankLayers::PlayerAimMask() { return (1u << GameLayers::Wall) | (1u << Enemy); }
