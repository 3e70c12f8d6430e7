#include "content/templates/tank_layers.hpp"

#include "engine/physics/physics_2d.hpp"
#include "game/core/layers.hpp"

void TankLayers::Register() {
    Physics2D::SetLayerCollision(Layers::PlayerBullet, Layers::Player, false);
    Physics2D::SetLayerCollision(Layers::PlayerBullet, Layers::PlayerBullet, false);
    Physics2D::SetLayerCollision(Layers::EnemyBullet, Layers::Enemy, false);
    Physics2D::SetLayerCollision(Layers::EnemyBullet, Layers::EnemyBullet, false);
    // Nothing on "Ignore Raycast" heeds bullets (the target detector, pickups, zones, beams, switches,
    // blasts and the wall-scrape ring wait for tanks or walls), and the detector spans the whole view:
    // kept apart, it makes no contact with each of the hundreds of bullets in flight.
    Physics2D::SetLayerCollision(Layers::IgnoreRaycast, Layers::PlayerBullet, false);
    Physics2D::SetLayerCollision(Layers::IgnoreRaycast, Layers::EnemyBullet, false);
}

uint32_t TankLayers::PlayerAimMask() { return Layers::Bit(Layers::Wall) | Layers::Bit(Layers::Enemy); }
