// The bullet pool and bullets in flight. The pool finds a free bullet by walking its list, so the
// first benchmark takes one from a list where only the last entry is free (the worst case) at
// several list lengths. The second times whole headless frames with N player bullets flying back
// and forth between two walls, each bullet moved by its position and meeting the walls in physics.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/core.hpp"
#include "engine/physics/physics.hpp"
#include "game/tanks/object_pool.hpp"
#include "game/tanks/player_bullet.hpp"

namespace {
void PoolGetWorstCase(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    auto pool =
        std::make_shared<ObjectPool>([] { return GameObject::Create("Made"); },
                                     [](GameObject* g) {
                                         g->SetActive(true);
                                         return g;
                                     },
                                     [](GameObject* g) { Destroy(g); }, [](GameObject* g) { g->SetActive(false); });
    for (int i = 0; i < count; ++i) pool->Add(GameObject::Create("Bullet"));
    GameObject* last = pool->list.back().get();
    for (auto _ : state) {
        last->SetActive(false);
        benchmark::DoNotOptimize(pool->Get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PoolGetWorstCase)->Arg(64)->Arg(512)->Arg(4096);

void BulletsInFlight(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (float x : {-9.f, 9.f}) {
        GameObject* wall = GameObject::Create("Wall");
        wall->tag = "Wall";
        wall->transform()->SetPosition({x, 0, 0});
        wall->AddComponent<BoxCollider2D>()->SetSize({0.6f, 40});
    }
    GameObject* bulletTemplate = Templates::Create("Bench/Bullet");
    bulletTemplate->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    bulletTemplate->AddComponent<CircleCollider2D>()->SetRadius(0.06f);
    bulletTemplate->AddComponent<PlayerBullet>()->BulletSpeed = 7;
    for (int i = 0; i < count; ++i) {
        float y = -19.f + 38.f * static_cast<float>(i) / static_cast<float>(count);
        GameObject* g = Instantiate(bulletTemplate, {0, y, 0}, Vector3::zero());
        auto* b = g->GetComponent<PlayerBullet>();
        b->SetIsBounce(true);
        b->SetTarget({i % 2 ? 1.f : -1.f, 0, 0});
    }
    for (auto _ : state) {
        engine.Step();
        // Bullets live five seconds; keep them all flying.
        for (Component* c : engine.LiveComponents())
            if (auto* b = dynamic_cast<PlayerBullet*>(c)) b->timer = Bullet::LifeTime;
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BulletsInFlight)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
}  // namespace
