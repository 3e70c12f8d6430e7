// Laser orbs in the medium arena: N timed orb pairs from the level file's template, each beam cut
// by a crate and every other one pressed on by a shielded tank that slides along it, so every live
// frame casts N rays, lays N beams out and moves N navigation obstacles (the pressed beams change
// length every frame, which makes the navigation mesh rebuild the tiles they cross). Each iteration
// times 600 headless frames: five seconds live and five off.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "content/content.hpp"
#include "content/templates/arena_templates.hpp"
#include "engine/core/app_paths.hpp"
#include "engine/core/core.hpp"
#include "engine/navigation/nav_mesh_surface_2d.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/arena/laser_orb.hpp"
#include "game/tanks/tank.hpp"

namespace {
constexpr int Frames = 600;

// A tank that no damage reaches, as under a running shield.
class ShieldedTank : public Tank {
public:
    void Shoot(std::optional<Vector3>) override {}
    void Start() override {}
    void ReceiveDamage(float& amount) override {
        amount = 0;
        Tank::ReceiveDamage(amount);
    }

protected:
    void AddData(const TankStats&) override {}
};

Rigidbody2D* AddShieldedTank(Vector2 at) {
    GameObject* g = GameObject::Create("Enemy Tank");
    g->tag = "Enemy Tank";
    g->SetActive(false);
    g->transform()->SetPosition({at.x, at.y, 0});
    auto* body = g->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    g->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    g->AddComponent<ShieldedTank>()->data = {TankStats{}};
    g->SetActive(true);
    return body;
}

void LaserOrbsFrame(benchmark::State& state) {
    AppPaths::SetDataFolder(std::filesystem::temp_directory_path() / "tb-bench-data");
    const int lasers = static_cast<int>(state.range(0));
    double seconds = 0;
    for (auto _ : state) {
        Engine engine;
        RegisterContent();
        Instantiate(Resources::LoadTemplate(MediumMapPath));
        GameObject::Find("Navmesh")->GetComponent<NavMeshSurface2D>()->BuildNavMesh();
        std::vector<Rigidbody2D*> sliders;
        for (int i = 0; i < lasers; ++i) {
            // Columns 0.5 units apart across the arena, in two rows.
            Vector2 at{-11.5f + 0.5f * static_cast<float>(i % 46), i < 46 ? 3.5f : -3.5f};
            Instantiate(Resources::LoadTemplate("Prefabs/Projectile/Laser"), {at.x, at.y, 0}, Vector3::zero());
            Instantiate(Resources::LoadTemplate("Prefabs/Grid/Crate"), {at.x, at.y - 1.2f, 0}, Vector3::zero());
            if (i % 2 == 0) sliders.push_back(AddShieldedTank({at.x, at.y + 0.6f}));
        }
        auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < Frames; ++frame) {
            float v = (frame / 30) % 2 == 0 ? 0.6f : -0.6f;
            for (Rigidbody2D* body : sliders) body->SetVelocity({0, v});
            engine.Step();
        }
        double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);
        seconds += elapsed;
    }
    state.counters["ms_per_frame"] =
        seconds * 1000.0 / (static_cast<double>(Frames) * static_cast<double>(state.iterations()));
}
}  // namespace

BENCHMARK(LaserOrbsFrame)->Arg(1)->Arg(10)->Arg(40)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
