/*
 * The pickup's Effect gets a component for the tank and hooks that one, not itself, to the tank's
 * shots. The subscription lasts until OnDisable, with `shotId` as its handle.
 */
#include "game/arena/triple_shoot.hpp"

namespace {
// `d` turned counter-clockwise by `degrees` about the axis out of the play plane.
Vector3 Turned(Vector3 d, float degrees) {
    float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    // A barrel along (1, 0) gives about (0.985, 0.174) for +10 degrees and (0.985, -0.174) for
    // -10.
    return {d.x * c - d.y * s, d.x * s + d.y * c, 0.f};
}
}  // namespace

void TripleShoot::Effect(Tank* target) {
    TripleShoot* running = GiveEffectComponent<TripleShoot>(target);
    DataSave();
    running->Hook(target);
    Consume();
}

void TripleShoot::OnEnable() {
    if (!IsPickup()) SetDuration(MaxDuration);
}

void TripleShoot::OnDisable() {
    Projectile::OnDisable();
    Tank* tank = GetComponent<Tank>();
    if (tank && shotId) tank->UnsubOnShootSuccess(shotId);
    shotId = 0;
}

void TripleShoot::TripleBulletShoot(Tank* tank) {
    Vector3 d{tank->BarrelDirection.x, tank->BarrelDirection.y, 0.f};
    tank->Shoot(Turned(d, SpreadAngle));
    tank->Shoot(Turned(d, -SpreadAngle));
}

void TripleShoot::Hook(Tank* tank) {
    // Without dropping an earlier hook, one shot would run TripleBulletShoot twice and add four
    // bullets.
    if (shotId) tank->UnsubOnShootSuccess(shotId);
    shotId = tank->SubOnShootSuccess([this](Tank* firing) { TripleBulletShoot(firing); });
}
