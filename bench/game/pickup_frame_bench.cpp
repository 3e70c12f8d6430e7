// Pickups and crates in a frame. The first benchmark times headless frames of an arena strewn with
// N pulsing pickups from the game's templates (each a looping scale sequence, a trigger and a
// body). The second times the whole life of one pickup taken by a tank: the effect, the pop and
// the frames until both are gone, with the effect component restarted on the tank each time.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "content/content.hpp"
#include "engine/core/core.hpp"
#include "engine/physics/physics.hpp"
#include "game/arena/enhance.hpp"
#include "game/tanks/health_bar_controller.hpp"

namespace {
class BenchTank : public Tank {
public:
    void Shoot(std::optional<Vector3>) override {}

protected:
    void AddData(const TankStats&) override {}
};

const char* const Kinds[] = {"Boost", "Heal", "Shield", "TripleShot", "Bounce", "Bomb"};

void PulsingPickups(benchmark::State& state) {
    Engine engine;
    RegisterContent();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject* source = Resources::LoadTemplate(std::string("Prefabs/Projectile/") + Kinds[i % 6]);
        Instantiate(source, {-8.f + (i % 16), -4.f + (i / 16) * 0.8f, 0}, Vector3::zero());
    }
    engine.RunFrames(2);
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(PulsingPickups)->Arg(10)->Arg(100)->Arg(400);

void TakeBoost(benchmark::State& state) {
    Engine engine;
    RegisterContent();
    GameObject* body = GameObject::Create("Tank");
    body->tag = "Ally Tank";
    body->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    body->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    auto* tank = body->AddComponent<BenchTank>();
    TankStats stats;
    stats.health = 100;
    stats.damage = 10;
    tank->data = {stats};
    tank->HealthBar = GameObject::Create("Bar", body->transform())->AddComponent<HealthBarController>();
    GameObject* boost = Resources::LoadTemplate("Prefabs/Projectile/Boost");
    engine.Step();
    for (auto _ : state) {
        Ref<GameObject> pickup = Instantiate(boost, {0, 0, 0}, Vector3::zero());
        while (pickup) engine.Step();
        engine.RunFrames(16);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TakeBoost);
}  // namespace
