#include "content/templates/tank_templates.hpp"

#include "content/templates/draw_order.hpp"
#include "content/templates/pictures.hpp"
#include "content/templates/tank_effect_templates.hpp"
#include "content/templates/tank_layers.hpp"
#include "engine/core/core.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/layers.hpp"
#include "game/core/object_names.hpp"
#include "game/core/tags.hpp"
#include "game/tanks/detect_enemy_collider.hpp"
#include "game/tanks/health_bar_controller.hpp"
#include "game/tanks/player_controller.hpp"
#include "game/tanks/player_tank.hpp"
#include "game/tanks/wall_collide.hpp"
#include "game/tanks/wreck_on_death.hpp"

namespace {
// Tanks are drawn large enough to read on a phone: 0.78 units across, on a body of radius 0.36.
constexpr float TankRadius = 0.36f;
// The turret works in tenths of a unit, so the barrel's recoil of half a turret unit is a 0.05 kick.
constexpr float TurretUnit = 0.1f;
// The muzzle point: just past the barrel's tip.
constexpr float MuzzleReach = 0.43f;
// The detector spans the whole view of the camera (a 16:9 screen 15.6 units high) and a margin.
constexpr Vector2 DetectorSize{30, 18};
// The aim ring's art is 0.5 units across; drawn at 1.3 its ring rounds a plain tank and sits on a boss's rim.
constexpr float AimScale = 2.6f;

// Base stats, then what levels 2 and 3 add. At level 1 a plain enemy falls to three hits; later
// levels add health and punch, and a shorter pause between bursts of two and three bullets.
TankStats Record(float health, float damage, float attackSpeed, float moveSpeed, const char* name) {
    TankStats s;
    s.health = health;
    s.damage = damage;
    s.attackSpeed = attackSpeed;
    s.moveSpeed = moveSpeed;
    s.name = name;
    return s;
}

void AddTurret(GameObject* cannon, PlayerTank* tank) {
    GameObject* turret = GameObject::Create("Barrel", cannon->transform());
    turret->transform()->SetLocalScale({TurretUnit, TurretUnit, 1});
    GameObject* picture = GameObject::Create("BarrelSprite", turret->transform());
    picture->transform()->SetLocalScale(
        {Pictures::TankArtScale.x / TurretUnit, Pictures::TankArtScale.y / TurretUnit, 1});
    tank->BarrelImg = picture->AddComponent<SpriteRenderer>(SpriteLibrary::Get("tank_player1_barrel"), BarrelOrder);
    GameObject* muzzle = GameObject::Create("Muzzle", turret->transform());
    muzzle->transform()->SetLocalPosition({0, MuzzleReach / TurretUnit, 0});
    tank->Barrel = turret;
    tank->BarrelSprite = picture;
    tank->BulletSpawnPosition = muzzle->transform();
}

void AddDamageSmoke(GameObject* cannon, PlayerTank* tank) {
    GameObject* smoke = GameObject::Create("Damage Smoke", cannon->transform());
    auto* ps = smoke->AddComponent<ParticleSystem>();
    ps->sprite = SpriteLibrary::Get("smoke_puff");
    ps->loop = true;
    ps->emissionRate = 14;
    ps->startSize = 0.3f;
    ps->endSizeFactor = 1.8f;
    ps->startSpeed = 0.5f;
    ps->startLifetime = 0.9f;
    ps->spreadAngle = 60;
    ps->startColor = {0.35f, 0.35f, 0.35f, 0.8f};
    ps->endColor = {0.2f, 0.2f, 0.2f, 0};
    ps->sortingOrder = SmokeOrder;
    tank->particleSystem = ps;
}

// A ring a little wider than the tank that notices the walls it scrapes, with the sparks it shows.
// Rays pass through it ("Ignore Raycast"), so lasers and enemy fire reach the tank inside.
void AddWallSensor(GameObject* cannon) {
    GameObject* sensor = GameObject::Create("Wall Sensor", cannon->transform());
    sensor->layer = 2;
    auto* ring = sensor->AddComponent<CircleCollider2D>();
    ring->SetRadius(TankRadius + 0.06f);
    ring->SetIsTrigger(true);
    GameObject* sparks = GameObject::Create("Sparks", sensor->transform());
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->sprite = SpriteLibrary::Get("spark");
    ps->loop = true;
    ps->emissionRate = 40;
    ps->startSize = 0.08f;
    ps->startSpeed = 1.4f;
    ps->startLifetime = 0.25f;
    ps->startColor = Color::Hex(0xFFF4D6);
    ps->endColor = {1, 0.6f, 0.1f, 0};
    ps->sortingOrder = WallSparkOrder;
    sparks->SetActive(false);
    sensor->AddComponent<WallCollide>()->StarPS = sparks;
}

void RegisterCannon() {
    GameObject* cannon = Templates::Create(PlayerTankPath, ObjectNames::Cannon);
    cannon->tag = Tags::AllyTank;
    cannon->layer = Layers::Player;
    auto* body = cannon->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetFreezeRotation(true);
    cannon->AddComponent<CircleCollider2D>()->SetRadius(TankRadius);

    GameObject* bodyPicture = GameObject::Create("Body", cannon->transform());
    bodyPicture->transform()->SetLocalScale(Pictures::TankArtScale);
    auto* bodyImg = bodyPicture->AddComponent<SpriteRenderer>(SpriteLibrary::Get("tank_player1_body"), BodyOrder);

    auto* tank = cannon->AddComponent<PlayerTank>();
    tank->BodyImg = bodyImg;
    auto* wreck = cannon->AddComponent<WreckOnDeath>();
    wreck->body = bodyImg;
    wreck->scorch = SpriteLibrary::Get("soft_circle");
    wreck->shake = "Explosion";
    AddTurret(cannon, tank);
    AddDamageSmoke(cannon, tank);
    AddWallSensor(cannon);
    tank->data = {Record(100, 25, 0.6f, 2.2f, "Cannon Lv1"), Record(40, 10, -0.05f, 0, "Cannon Lv2"),
                  Record(60, 10, -0.05f, 0, "Cannon Lv3")};
    for (int lv = 1; lv <= 3; ++lv) {
        std::string kind = "tank_player" + std::to_string(lv);
        tank->TankLevels.push_back({lv, SpriteLibrary::Get(kind + "_barrel"), SpriteLibrary::Get(kind + "_body")});
    }
    tank->bullet = Resources::LoadTemplate(PlayerBulletPath);
    tank->BulletSpawnPosEffect = Resources::LoadTemplate(MuzzleFlashPath);
    tank->OnDestroyEffect = Resources::LoadTemplate(TankExplosionPath);
    tank->HealthBar = AddTankHealthBar(cannon);
    AddTankTrackMarks(cannon, 0.22f, 0.26f, 1.0f);

    auto* controller = cannon->AddComponent<PlayerController>();
    controller->Barrel = tank->Barrel;
    controller->DetectLayer = TankLayers::PlayerAimMask();
    controller->lerpStopping = false;
}

void RegisterTargetDetector() {
    GameObject* detector = Templates::Create(TargetDetectorPath, "Target Detector");
    // Off the rays' default layers: a ray that starts outside the area never stops at it.
    detector->layer = 2;
    auto* area = detector->AddComponent<BoxCollider2D>();
    area->SetSize(DetectorSize);
    area->SetIsTrigger(true);
    GameObject* aim = GameObject::Create("Aim Marker", detector->transform());
    aim->transform()->SetLocalScale({AimScale, AimScale, 1});
    aim->AddComponent<SpriteRenderer>(SpriteLibrary::Get("aim_marker"), AimOrder);
    aim->SetActive(false);
    detector->AddComponent<DetectEnemyCollider>()->Aim = aim;
}
}  // namespace

void RegisterTankTemplates() {
    TankLayers::Register();
    RegisterTankEffectTemplates();
    RegisterCannon();
    RegisterTargetDetector();
}
