/*
 * SetUp creates the match controller and the templates, and the builders then copy those template
 * pointers into the tanks, so tanks have to be built after it. MakePlayer extends MakeTank with
 * level pictures and a controller, and keeps that controller for the tests. Fire launches a single
 * bullet without any tank firing it. The static lookups go through the current engine, and time
 * moves on only when a test runs frames.
 */
#pragma once
// A small arena for the tank tests: an engine, a match controller (for the pool registry), bullet,
// flash, impact and death templates, and builders for tanks, the player's tank and walls.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/core.hpp"
#include "engine/physics/physics.hpp"
#include "engine/ui/image.hpp"
#include "game/match/game_controller.hpp"
#include "game/tanks/bullet.hpp"
#include "game/tanks/detect_enemy_collider.hpp"
#include "game/tanks/enemy_bullet.hpp"
#include "game/tanks/health_bar_controller.hpp"
#include "game/tanks/player_bullet.hpp"
#include "game/tanks/player_controller.hpp"
#include "game/tanks/player_tank.hpp"
#include "game/tanks/tank.hpp"

// In a namespace of their own: other test folders have helpers with the same names.
namespace tank_fixture {

// A tank kind for the base's rules: stats added field by field, one bullet per shot.
class TestTank : public Tank {
public:
    // Counts AddData calls, so a test can tell how many records were applied.
    int recordsAdded = 0;

    // Takes a bullet from the pool and gives it its owner, muzzle position and direction before
    // arming it. Without a given direction it flies along BarrelDirection, with z set to 0.
    void Shoot(std::optional<Vector3> secondTarget) override {
        GameObject* shot = BulletPool->Get();
        auto* b = shot->GetComponent<::Bullet>();
        b->Tank = gameObject();
        shot->transform()->SetPosition(BulletSpawnPosition->position());
        b->SetTarget(secondTarget ? *secondTarget : Vector3{BarrelDirection.x, BarrelDirection.y, 0});
        ArmBullet(*b);
    }

protected:
    // Records are increments on top of what is already there. Starting from zero, all three from
    // Records give health 150, damage 22, attackSpeed 0.5 and moveSpeed 4.
    void AddData(const TankStats& record) override {
        ++recordsAdded;
        health += record.health;
        damage += record.damage;
        attackSpeed += record.attackSpeed;
        moveSpeed += record.moveSpeed;
    }
};

class TankFixture : public ::testing::Test {
protected:
    // Base, level-2 and level-3 records.
    static std::vector<TankStats> Records() {
        // The later records hold differences to the base, which is why their attackSpeed is
        // negative: it shortens the wait between shots.
        return {{100, 10, 1.0f, nullptr, 2, "Base"},
                {20, 5, -0.2f, nullptr, 1, "Level 2"},
                {30, 7, -0.3f, nullptr, 1, "Level 3"}};
    }

    // The order matters: BulletTemplate stores the current impact pointer in the bullet, so the
    // impact template has to exist before the two bullet templates are made.
    void SetUp() override {
        match = GameObject::Create("GameController")->AddComponent<GameController>();
        impact = Templates::Create("Test/Impact");
        flash = Templates::Create("Test/Flash");
        death = Templates::Create("Test/Death");
        playerBullet = BulletTemplate<PlayerBullet>("Test/PlayerBullet", "Bullet");
        enemyBullet = BulletTemplate<EnemyBullet>("Test/EnemyBullet", "E Bullet");
    }

    template <class B>
    GameObject* BulletTemplate(const std::string& path, const std::string& tag) {
        GameObject* t = Templates::Create(path);
        t->tag = tag;
        auto* body = t->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        t->AddComponent<CircleCollider2D>()->SetRadius(0.05f);
        auto* b = t->AddComponent<B>();
        // At 60 frames a second this is 0.1 units a frame.
        b->BulletSpeed = 6;
        b->DestroyEffect = impact;
        return t;
    }

    // A tank at `at` with a turret ("Barrel"), a barrel picture, a muzzle 0.4 ahead and a health bar.
    template <class T>
    T* MakeTank(const std::string& name, Vector2 at, const std::string& tag = "Enemy Tank",
                GameObject* flashTemplate = nullptr, GameObject* bulletTemplate = nullptr) {
        // Open until the return, so the tank's fields are filled in before the batch closes.
        LifecycleBatch batch;
        GameObject* g = GameObject::Create(name);
        g->tag = tag;
        g->transform()->SetPosition({at.x, at.y, 0});
        auto* body = g->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        body->SetFreezeRotation(true);
        g->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
        GameObject* turret = GameObject::Create("Barrel", g->transform());
        GameObject* picture = GameObject::Create("BarrelSprite", turret->transform());
        GameObject* muzzle = GameObject::Create("Muzzle", turret->transform());
        // The muzzle hangs on the turret, so it swings round with it; with both at 0 it lies
        // straight above the centre.
        muzzle->transform()->SetLocalPosition({0, 0.4f, 0});
        GameObject* bar = GameObject::Create("HealthBar", g->transform());
        auto* barController = bar->AddComponent<HealthBarController>();
        barController->HealthBar = GameObject::Create("Fill", bar->transform())->AddComponent<Image>();
        barController->WhiteDelayBackground = GameObject::Create("Trail", bar->transform())->AddComponent<Image>();
        T* tank = g->AddComponent<T>();
        tank->data = Records();
        // An explicit template wins. Otherwise the tag decides: "Ally Tank" gets the player's
        // bullet, and any other tag the enemy's.
        tank->bullet = bulletTemplate ? bulletTemplate : (tag == "Ally Tank" ? playerBullet : enemyBullet);
        tank->BulletSpawnPosEffect = flashTemplate ? flashTemplate : flash;
        tank->BulletSpawnPosition = muzzle->transform();
        tank->Barrel = turret;
        tank->BarrelSprite = picture;
        tank->Projectile = nullptr;
        tank->HealthBar = barController;
        tank->OnDestroyEffect = death;
        return tank;
    }

    // The player's tank ("Cannon") with its controller; three level records with their own pictures.
    PlayerTank* MakePlayer(Vector2 at = {0, 0}) {
        // Wraps the batch inside MakeTank, so the pictures, level records and controller added
        // here still fall within one batch.
        LifecycleBatch batch;
        PlayerTank* tank = MakeTank<PlayerTank>("Cannon", at, "Ally Tank");
        tank->BodyImg = GameObject::Create("Body", tank->transform())->AddComponent<SpriteRenderer>();
        tank->BarrelImg = tank->BarrelSprite->AddComponent<SpriteRenderer>();
        for (int lv = 1; lv <= 3; ++lv)
            tank->TankLevels.push_back({lv, Sprite::Create("barrel" + std::to_string(lv), nullptr),
                                        Sprite::Create("body" + std::to_string(lv), nullptr)});
        // Replaces the fixture's pointer, so after a second call it refers to the newer tank's
        // controller.
        controller = tank->gameObject()->AddComponent<PlayerController>();
        // Tank and controller share one turret object, so a rotation set through either is seen by
        // both.
        controller->Barrel = tank->Barrel;
        controller->DetectLayer = Physics2D::AllLayers;
        return tank;
    }

    // Takes the centre and the full size: {0.6, 0} with {0.3, 4} spans x from 0.45 to 0.75. It has
    // a collider but no rigid body.
    GameObject* Wall(Vector2 centre, Vector2 size) {
        GameObject* w = GameObject::Create("Wall");
        w->tag = "Wall";
        w->transform()->SetPosition({centre.x, centre.y, 0});
        w->AddComponent<BoxCollider2D>()->SetSize(size);
        return w;
    }

    // A bullet copy fired from `from` along `direction` by `shooter`, in a pool of its own.
    template <class B>
    B* Fire(GameObject* tmpl, Vector2 from, Vector3 direction, GameObject* shooter) {
        // Copies the template, so the shared one stays unchanged for later shots.
        GameObject* g = Instantiate(tmpl, {from.x, from.y, 0}, Vector3::zero());
        auto* b = g->GetComponent<B>();
        b->Tank = shooter;
        // The pool gets no function in its first place; the bullet is handed to it by Add below.
        // The others switch an object on, destroy it, or switch it off.
        b->SetPool(std::make_shared<ObjectPool>(
            nullptr,
            [](GameObject* o) {
                o->SetActive(true);
                return o;
            },
            [](GameObject* o) { ::Destroy(o); }, [](GameObject* o) { o->SetActive(false); }));
        b->Pool()->Add(g);
        // Comes last, so the bullet has its owner and its pool before it gets a direction.
        b->SetTarget(direction);
        return b;
    }

    // Active objects called `name`.
    static int CountActive(const std::string& name) {
        // An object under an inactive parent does not count, nor does one already marked for
        // destruction but not yet removed.
        int n = 0;
        for (const auto& g : Engine::Current().Objects())
            if (g->name == name && g->activeInHierarchy() && !g->isDestroyRequested()) ++n;
        return n;
    }
    // Returns the first match, or null if there is none, by the same rules as CountActive. The
    // engine keeps ownership of the object.
    static GameObject* FindActive(const std::string& name) {
        for (const auto& g : Engine::Current().Objects())
            if (g->name == name && g->activeInHierarchy() && !g->isDestroyRequested()) return g.get();
        return nullptr;
    }

    // Adding a half before the cut rounds to the nearest frame: 1.1 seconds are 66 frames, 0.05
    // are 3.
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.f + 0.5f)); }

    // Each test gets a fresh engine. The pointers below do not own their objects and are set by
    // SetUp, apart from controller, which stays null until MakePlayer is called.
    Engine engine;
    GameController* match = nullptr;
    PlayerController* controller = nullptr;
    GameObject* impact = nullptr;
    GameObject* flash = nullptr;
    GameObject* death = nullptr;
    GameObject* playerBullet = nullptr;
    GameObject* enemyBullet = nullptr;
};
}  // namespace tank_fixture
