#pragma once
// A bare arena for the lasers: an engine, a sound manager (stored settings in a fresh folder), and
// helpers that build laser orbs, fixed beams and tanks by hand, so the tests do not depend on the
// shipped templates. Tanks are test tanks that lose what reaches them and die at zero health; a
// "shielded" tank has a damage subscriber that cancels every hit, as a running shield does.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "content/audio/game_sound_bank.hpp"
#include "engine/audio/sound_mixer.hpp"
#include "engine/core/core.hpp"
#include "engine/core/player_prefs.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/arena/laser_orb.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/tanks/tank.hpp"
#include "tests/support/files.hpp"

class LaserTestTank : public Tank {
public:
    void Shoot(std::optional<Vector3>) override {}
    // The pools and the player's level do not matter here.
    void Start() override {}
    void ReceiveDamage(float& amount) override {
        Tank::ReceiveDamage(amount);
        SetHealth(Health() - amount);
        if (Health() <= 0) gameObject()->SetActive(false);
    }

protected:
    void AddData(const TankStats&) override {}
};

class LaserFixture : public ::testing::Test {
protected:
    static constexpr float TankHealth = 100.f;
    static constexpr float TankRadius = 0.3f;

    void SetUp() override {
        folder = test_files::UseTempDataFolder("laser-test");
        PlayerPrefs::Load(folder);
        SoundManager::InstallSounds = GameSoundBank::EnsureInstalled;
        GameObject::Create("Sound Manager")->AddComponent<SoundManager>();
    }
    void TearDown() override { test_files::ReleaseDataFolder(folder); }

    // A tank at `at` tagged `tag`, with a dynamic body and a round collider.
    LaserTestTank* MakeTank(Vector2 at, bool shielded = false, const std::string& tag = "Enemy Tank") {
        GameObject* g = GameObject::Create(tag);
        g->tag = tag;
        g->SetActive(false);
        g->transform()->SetPosition({at.x, at.y, 0});
        auto* body = g->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        g->AddComponent<CircleCollider2D>()->SetRadius(TankRadius);
        auto* tank = g->AddComponent<LaserTestTank>();
        TankStats stats;
        stats.health = TankHealth;
        tank->data = {stats};
        if (shielded) tank->SubOnReceiveDamage([](float& amount) { amount = 0; });
        g->SetActive(true);
        return tank;
    }

    // A shield bubble: a trigger circle tagged "Shield" around `at`.
    GameObject* MakeShield(Vector2 at, float radius = 0.5f) {
        GameObject* g = GameObject::Create("Shield");
        g->tag = "Shield";
        g->transform()->SetPosition({at.x, at.y, 0});
        auto* area = g->AddComponent<CircleCollider2D>();
        area->SetRadius(radius);
        area->SetIsTrigger(true);
        return g;
    }

    static GameObject* MakeWall(Vector2 at, Vector2 size, int layer = 0) {
        GameObject* g = GameObject::Create("Wall");
        g->tag = "Wall";
        g->layer = layer;
        g->transform()->SetPosition({at.x, at.y, 0});
        g->AddComponent<BoxCollider2D>()->SetSize(size);
        return g;
    }

    // The spark template: an animator with a trigger "Hit".
    GameObject* SparkTemplate() {
        if (!spark) {
            spark = Templates::Create("Tests/LaserHit");
            auto* anim = spark->AddComponent<Animator>();
            AnimationClip idle;
            idle.name = "Idle";
            AnimationClip hit;
            hit.name = "Spark";
            anim->clips = {idle, hit};
            anim->transitions = {{"Hit", "Spark", "Idle"}};
            anim->defaultClip = "Idle";
        }
        return spark;
    }

    // An orb pair of kind T from `top` to `bot` (an inactive root until the orb is set up), with its
    // line, its obstacle and the spark template; the orbs carry a picture each.
    template <class T>
    T* MakeOrb(Vector2 top, Vector2 bot, bool startImediately = true) {
        GameObject* root = GameObject::Create("Laser");
        root->SetActive(false);
        auto* orb = root->AddComponent<T>();
        orb->StartImediately = startImediately;
        for (auto [name, at] : {std::pair{"Top", top}, std::pair{"Bot", bot}}) {
            GameObject* end = GameObject::Create(name, root->transform());
            end->transform()->SetPosition({at.x, at.y, 0});
            GameObject::Create("Sprite", end->transform())->AddComponent<SpriteRenderer>();
            (name[0] == 'T' ? orb->TopOrb : orb->BotOrb) = end;
        }
        GameObject* beam = GameObject::Create("Beam", root->transform());
        beam->AddComponent<LineRenderer>()->SetPositionCount(2);
        orb->LaserPrefab = beam;
        GameObject* obstacle = GameObject::Create("Obstacle", root->transform());
        obstacle->AddComponent<NavMeshObstacle>();
        obstacle->SetActive(false);
        orb->obstacle = obstacle;
        orb->LaserHitAnim = SparkTemplate();
        return orb;
    }

    // Switches the orb's root on; its Start runs with the next frame.
    template <class T>
    T* Place(T* orb) {
        orb->gameObject()->SetActive(true);
        return orb;
    }

    static LineRenderer* Line(const LaserOrb* orb) { return orb->LaserPrefab->template GetComponent<LineRenderer>(); }
    static bool IsLive(const LaserOrb* orb) { return orb->obstacle->activeSelf(); }
    static Vector2 BeamEnd(const LaserOrb* orb) { return Line(orb)->GetPosition(1); }
    static int Played(SoundManager::ESound sound) {
        return SoundMixer::Current().PlayCount(SoundManager::SoundName::GetSound(sound));
    }
    static bool Alive(const LaserTestTank* tank) { return tank->gameObject()->activeSelf(); }
    static void MoveTo(Component* c, Vector2 at) { c->transform()->SetPosition({at.x, at.y, 0}); }
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.f + 0.5f)); }

    Engine engine;
    std::filesystem::path folder;
    GameObject* spark = nullptr;
};
