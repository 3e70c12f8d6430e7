#include "content/templates/enemy_templates.hpp"

#include <string>
#include <vector>

#include "content/templates/draw_order.hpp"
#include "content/templates/pictures.hpp"
#include "content/templates/tank_effect_templates.hpp"
#include "content/templates/tank_layers.hpp"
#include "engine/core/core.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/layers.hpp"
#include "game/core/tags.hpp"
#include "game/match/spawn_warning.hpp"
#include "game/tanks/active_zone.hpp"
#include "game/tanks/boss_enemy_tank.hpp"
#include "game/tanks/elite_enemy_tank.hpp"
#include "game/tanks/enemy_tank.hpp"
#include "game/tanks/minion_enemy_tank.hpp"
#include "game/tanks/wreck_on_death.hpp"

namespace {
// The warning ring art is 0.6 units across; drawn at this many body radii.
constexpr float PortalRadii = 4.2f;
constexpr float PortalArt = 0.6f;
// The turret works in tenths of a unit, so the recoil of half a turret unit is a 0.05 kick.
constexpr float TurretUnit = 0.1f;
// Layer 2 is skipped by the rays' usual masks, so a zone never stands in a line of fire.
constexpr Vector2 ActiveZoneSize{4, 4};

// What sets one kind apart. The player's tank (level 1: 100 health, 25 a bullet, a shot each
// 0.6 s; level 2: 140, 35, bursts of two; level 3: 200, 45, bursts of three) meets plain enemies
// and minions on levels 1-15, elites from 16 and bosses from 24, each grown by the records the
// player's level adds. A plain enemy falls to three level-1 bullets and takes about 5 health a
// second; minions die in two but come faster; an elite at level 2 takes six bullets (three bursts)
// and deals about 13 a second; a boss at level 3 soaks about sixteen bullets and, close in, lands
// all three of its spread for up to about 33 a second.
struct Kind {
    const char* path;
    const char* art;
    float radius;
    // Muzzle distance from the centre; beyond the collider, so the fire ray leaves the tank.
    float muzzle;
    // Path distance at which the tank stops closing in.
    float stoppingDistance;
    float trackGauge, trackBehind;
    std::vector<TankStats> data;
};

TankStats Record(float health, float damage, float attackSpeed, float moveSpeed) {
    TankStats s;
    s.health = health;
    s.damage = damage;
    s.attackSpeed = attackSpeed;
    s.moveSpeed = moveSpeed;
    return s;
}

// The base record, then what player levels 2 and 3 add; named "<kind> Lv1" to "<kind> Lv3".
std::vector<TankStats> Records(const std::string& kind, std::vector<TankStats> records) {
    for (size_t i = 0; i < records.size(); ++i) records[i].name = kind + " Lv" + std::to_string(i + 1);
    return records;
}

void AddTurret(GameObject* tank, EnemyTank* enemy, const Kind& kind) {
    GameObject* turret = GameObject::Create("Barrel", tank->transform());
    turret->transform()->SetLocalScale({TurretUnit, TurretUnit, 1});
    SpriteRenderer* barrel = Pictures::AddNamed(turret->transform(), "BarrelSprite",
                                                std::string("tank_") + kind.art + "_barrel", BarrelOrder);
    barrel->transform()->SetLocalScale(
        {Pictures::TankArtScale.x / TurretUnit, Pictures::TankArtScale.y / TurretUnit, 1});
    GameObject* muzzle = GameObject::Create("Muzzle", turret->transform());
    muzzle->transform()->SetLocalPosition({0, kind.muzzle / TurretUnit, 0});
    enemy->Barrel = turret;
    enemy->BarrelSprite = barrel->gameObject();
    enemy->BulletSpawnPosition = muzzle->transform();
}

// The ring that opens where the tank is about to appear; the tank fades in over it.
void AddSpawnWarning(GameObject* tank, float radius) {
    GameObject* ring = GameObject::Create("Spawn Warning", tank->transform());
    const float scale = radius * PortalRadii / PortalArt;
    ring->transform()->SetLocalScale({scale, scale, 1});
    ring->AddComponent<SpriteRenderer>(SpriteLibrary::Get("spawn_portal"), PortalOrder);
    ring->SetActive(false);
    tank->AddComponent<SpawnWarning>()->portal = ring;
}

template <class T>
void RegisterEnemy(const Kind& kind) {
    GameObject* tank = Templates::Create(kind.path);
    tank->tag = Tags::EnemyTank;
    tank->layer = Layers::Enemy;
    auto* body = tank->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    // The tank turns its body to its path itself; knocks from other tanks must not spin it.
    body->SetFreezeRotation(true);
    tank->AddComponent<CircleCollider2D>()->SetRadius(kind.radius);
    auto* agent = tank->AddComponent<NavMeshAgent>();
    agent->acceleration = 6.f;
    agent->stoppingDistance = kind.stoppingDistance;
    agent->radius = kind.radius;

    SpriteRenderer* hull =
        Pictures::AddNamed(tank->transform(), "Body", std::string("tank_") + kind.art + "_body", BodyOrder);
    hull->transform()->SetLocalScale(Pictures::TankArtScale);
    auto* wreck = tank->AddComponent<WreckOnDeath>();
    wreck->body = hull;
    wreck->scorch = SpriteLibrary::Get("soft_circle");
    wreck->scorchSize = kind.radius * 3.6f;
    wreck->shake = kind.radius > 0.4f ? "ExplosionHeavy" : "ExplosionLight";
    T* enemy = tank->AddComponent<T>();
    AddTurret(tank, enemy, kind);
    enemy->data = kind.data;
    enemy->bullet = Resources::LoadTemplate(EnemyBulletPath);
    enemy->BulletSpawnPosEffect = Resources::LoadTemplate(MuzzleFlashPath);
    enemy->OnDestroyEffect = Resources::LoadTemplate(TankExplosionPath);
    enemy->HealthBar = AddTankHealthBar(tank);
    enemy->layer = Layers::Bit(Layers::Wall) | Layers::Bit(Layers::Player) | Layers::Bit(Layers::Enemy);
    AddTankTrackMarks(tank, kind.trackGauge, kind.trackBehind, kind.data[0].moveSpeed);
    AddSpawnWarning(tank, kind.radius);
    tank->SetActive(false);
}

void RegisterActiveZone() {
    GameObject* zone = Templates::Create(ActiveZonePath);
    zone->layer = Layers::IgnoreRaycast;
    auto* area = zone->AddComponent<BoxCollider2D>();
    area->SetSize(ActiveZoneSize);
    area->SetIsTrigger(true);
    zone->AddComponent<ActiveZone>();
}
}  // namespace

void RegisterEnemyTemplates() {
    RegisterEnemy<EnemyTank>(
        {EnemyTankPath, "enemy", 0.36f, 0.43f, 1.5f, 0.22f, 0.26f,
         Records("Enemy", {Record(75, 8, 1.6f, 1.4f), Record(45, 4, -0.2f, 0.1f), Record(45, 4, -0.2f, 0.1f)})});
    RegisterEnemy<MinionEnemyTank>(
        {MinionTankPath, "minion", 0.27f, 0.35f, 1.f, 0.17f, 0.2f,
         Records("Minion", {Record(50, 5, 2.f, 1.9f), Record(30, 3, -0.2f, 0.1f), Record(30, 3, -0.2f, 0.1f)})});
    RegisterEnemy<EliteEnemyTank>(
        {EliteTankPath, "elite", 0.36f, 0.43f, 2.f, 0.22f, 0.26f,
         Records("Elite", {Record(120, 10, 2.4f, 1.5f), Record(60, 4, -0.2f, 0.1f), Record(60, 4, -0.2f, 0.1f)})});
    RegisterEnemy<BossEnemyTank>(
        {BossTankPath, "boss", 0.44f, 0.52f, 2.5f, 0.27f, 0.32f,
         Records("Boss", {Record(360, 12, 2.f, 1.1f), Record(170, 4, -0.1f, 0.05f), Record(170, 4, -0.1f, 0.05f)})});
    RegisterActiveZone();
}
