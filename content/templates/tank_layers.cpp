#include "content/templates/tank_layers.hpp"

#include "engine/physics/physics_2d.hpp"
#include "game/core/layers.hpp"

void TankLayers::Register() {
    Physics2D::SetLayerCollision(Layers::PlayerBullet, Layers::Player, false);
    Physics2D::SetLayerCollision(Layers::PlayerBullet, Layers::PlayerBullet, false);
    Physics2D::SetLayerCollision(Layers::EnemyBullet, Layers::Enemy, false);
    Physics2D::SetLayerCollision(Layers::EnemyBullet, Layers::EnemyBullet, false);
}

uint32_t TankLayers::PlayerAimMask() { return Layers::Bit(Layers::Wall) | Layers::Bit(Layers::Enemy); }
