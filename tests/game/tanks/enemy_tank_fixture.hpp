#pragma once
// A small arena for enemy tests: an engine with a fixed seed, a match controller with its counter,
// a 20 × 12 floor with a navigation mesh, a stand-in player tank ("Ally Tank", a body and a collider)
// and enemies built here with their own bullet template, so the tests do not depend on the shipped
// balance. Enemies are made inactive and switched on by Activate, as a stage does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/game_layers.hpp"
#include "engine/core/core.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_surface_2d.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/layers.hpp"
#include "game/match/game_controller.hpp"
#include "game/tanks/enemy_bullet.hpp"
#include "game/tanks/enemy_tank.hpp"
#include "game/tanks/health_bar_controller.hpp"

class EnemyTankFixture : public ::testing::Test {
protected:
    // Bullets fly on their own layer, which the line-of-fire ray ignores.
    static constexpr int BulletLayer = 9;
    static constexpr float MuzzleOffset = 0.45f;

    struct Shot {
        float time;
        Vector2 direction;
    };

    void SetUp() override {
        Random::InitState(7);
        GameLayers::Register();
        match = GameObject::Create("GameController")->AddComponent<GameController>();
        match->level = CreateUIObject("Level")->AddComponent<Text>("Lv 1");
        match->numberOfMonsterLeft = CreateUIObject("Counter")->AddComponent<Text>("0 / 0");

        auto* surface = GameObject::Create("Navmesh")->AddComponent<NavMeshSurface2D>();
        surface->size = {20, 12};
        surface->layerMask = 1u << Layers::Wall;
        navmesh = surface;

        player = GameObject::Create("Cannon");
        player->tag = "Ally Tank";
        auto* body = player->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        body->SetFreezeRotation(true);
        player->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
        match->Player = player;

        bulletTemplate = Templates::Create("Tests/EnemyBullet");
        bulletTemplate->tag = "E Bullet";
        bulletTemplate->layer = BulletLayer;
        bulletTemplate->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        bulletTemplate->AddComponent<CircleCollider2D>()->SetRadius(0.05f);
        bulletTemplate->AddComponent<EnemyBullet>()->BulletSpeed = 6.f;
    }

    // A wall piece on the "Wall" layer; rebuild the mesh afterwards.
    GameObject* AddWall(Vector2 centre, Vector2 size) {
        GameObject* wall = GameObject::Create("Wall");
        wall->tag = "Wall";
        wall->layer = Layers::Wall;
        wall->transform()->SetPosition(centre);
        wall->AddComponent<BoxCollider2D>()->SetSize(size);
        return wall;
    }

    // An inactive enemy of kind T at `at`, firing every `attackSpeed` seconds, with a turret child
    // carrying the muzzle MuzzleOffset ahead of the centre.
    template <class T = EnemyTank>
    T* MakeEnemy(Vector2 at, float attackSpeed = 1.f, float moveSpeed = 2.f, std::string name = "Enemy") {
        GameObject* tank = GameObject::Create(name);
        tank->SetActive(false);
        tank->tag = "Enemy Tank";
        tank->transform()->SetPosition(at);
        auto* body = tank->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        body->SetFreezeRotation(true);
        tank->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
        auto* agent = tank->AddComponent<NavMeshAgent>();
        agent->acceleration = 0;
        GameObject* turret = GameObject::Create("Barrel", tank->transform());
        GameObject* muzzle = GameObject::Create("Muzzle", turret->transform());
        muzzle->transform()->SetLocalPosition({0, MuzzleOffset, 0});

        auto* bar = GameObject::Create("Health Bar", tank->transform())->AddComponent<HealthBarController>();

        T* enemy = tank->AddComponent<T>();
        enemy->data = {Stats("Base", 10, 1, attackSpeed, moveSpeed), Stats("Level 2", 5, 1, 0, 0.5f),
                       Stats("Level 3", 5, 1, 0, 0.5f)};
        enemy->bullet = bulletTemplate;
        enemy->Barrel = turret;
        enemy->BulletSpawnPosition = muzzle->transform();
        enemy->HealthBar = bar;
        enemy->layer = LayerMask::GetMask({"Default", "Wall"});
        return enemy;
    }

    static TankStats Stats(const char* name, float health, float damage, float attackSpeed, float moveSpeed) {
        TankStats s;
        s.name = name;
        s.health = health;
        s.damage = damage;
        s.attackSpeed = attackSpeed;
        s.moveSpeed = moveSpeed;
        return s;
    }

    // Switches the enemy on, after building the mesh so it can plan at once.
    void Activate(EnemyTank* enemy) {
        navmesh->BuildNavMesh();
        enemy->gameObject()->SetActive(true);
    }

    // Records every shot notification of `enemy` with the game time and barrel direction.
    void RecordShots(EnemyTank* enemy) {
        enemy->SubOnShootSuccess([this](Tank* t) { shots.push_back({Time::time, t->BarrelDirection.normalized()}); });
    }

    // Runs frames of 1/60 s until `seconds` have passed.
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.f + 0.5f)); }

    // Every enemy bullet in flight.
    static std::vector<EnemyBullet*> BulletsInFlight() {
        std::vector<EnemyBullet*> out;
        for (EnemyBullet* b : FindObjectsOfType<EnemyBullet>())
            if (b->gameObject()->activeInHierarchy()) out.push_back(b);
        return out;
    }

    Engine engine;
    GameController* match = nullptr;
    NavMeshSurface2D* navmesh = nullptr;
    GameObject* player = nullptr;
    GameObject* bulletTemplate = nullptr;
    std::vector<Shot> shots;
};
