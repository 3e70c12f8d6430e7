#pragma once
// A bare arena for the pickup and crate tests: an engine with a sound manager, tanks that record
// the directions they are asked to fire in, and pickups built the way the templates build them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/audio/game_sound_bank.hpp"
#include "engine/audio/sound_mixer.hpp"
#include "engine/core/core.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/tanks/health_bar_controller.hpp"
#include "game/tanks/tank.hpp"

class ArenaTank : public Tank {
public:
    std::vector<Vector3> shots;

    // As the tank kinds do: subscribers first, then what is left comes off the health.
    void ReceiveDamage(float& amount) override {
        Tank::ReceiveDamage(amount);
        SetHealth(Health() - amount);
    }
    void Shoot(std::optional<Vector3> secondTarget) override {
        shots.push_back(secondTarget ? *secondTarget : Vector3{BarrelDirection.x, BarrelDirection.y, 0});
    }

protected:
    void AddData(const TankStats&) override {}
};

class ArenaFixture : public ::testing::Test {
protected:
    // Health 100, damage 10, a shot a second, move speed 2.
    static TankStats BaseStats() {
        TankStats stats;
        stats.health = 100;
        stats.damage = 10;
        stats.attackSpeed = 1;
        stats.moveSpeed = 2;
        return stats;
    }

    void SetUp() override {
        SoundManager::InstallSounds = GameSoundBank::EnsureInstalled;
        GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    }

    // Health 100 (the bar's maximum), damage 10, move speed 2.
    ArenaTank* MakeTank(const std::string& name, Vector2 at, const std::string& tag = "Ally Tank") {
        LifecycleBatch batch;
        GameObject* g = GameObject::Create(name);
        g->tag = tag;
        g->transform()->SetPosition({at.x, at.y, 0});
        g->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        g->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
        auto* tank = g->AddComponent<ArenaTank>();
        tank->data = {BaseStats()};
        tank->moveSpeed = 2;
        tank->HealthBar = GameObject::Create("HealthBar", g->transform())->AddComponent<HealthBarController>();
        return tank;
    }

    // A pickup lying at `at`: tagged "Projectile", a body, a trigger and a picture.
    template <class Kind>
    Kind* MakePickup(Vector2 at, const std::string& name = "Pickup") {
        LifecycleBatch batch;
        GameObject* g = GameObject::Create(name);
        g->tag = "Projectile";
        g->transform()->SetPosition({at.x, at.y, 0});
        g->AddComponent<Rigidbody2D>();
        auto* area = g->AddComponent<CircleCollider2D>();
        area->SetRadius(0.25f);
        area->SetIsTrigger(true);
        GameObject::Create("Sprite", g->transform())->AddComponent<SpriteRenderer>(std::make_shared<Sprite>());
        return g->AddComponent<Kind>();
    }

    // Puts the tank on the pickup's spot and runs the frame in which it touches it.
    void DriveOnto(Tank* tank, const Component* pickup) {
        tank->transform()->SetPosition(pickup->transform()->position());
        engine.Step();
    }
    void DriveAway(Tank* tank) {
        tank->transform()->SetPosition({20, 20, 0});
        engine.Step();
    }

    static int Plays(SoundManager::ESound sound) {
        return SoundMixer::Current().PlayCount(SoundManager::SoundName::GetSound(sound));
    }
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.f + 0.5f)); }

    Engine engine;
};
