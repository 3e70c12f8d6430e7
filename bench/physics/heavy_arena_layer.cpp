// The heavy arena through our engine layer: objects with Rigidbody2D and colliders, bullets moved
// by their transforms, rays through Physics2D::Raycast and wall hits delivered to a component.
#include <memory>
#include <vector>

#include "bench/physics/heavy_arena.hpp"
#include "engine/core/core.hpp"
#include "engine/physics/physics.hpp"

namespace {

using namespace heavy_arena;

constexpr int WallLayer = 8, TankLayer = 9, BulletLayer = 10;

class ArenaDriver;

// Tells the driver that its bullet touched a wall; the driver resets it on the next step.
class WallHitReporter : public Component {
public:
    ArenaDriver* driver = nullptr;
    int index = 0;
    void OnCollisionEnter2D(const Collision2D& c) override;
};

// Runs steps 1 to 4 of the scenario in its FixedUpdate, just before the physics step.
class ArenaDriver : public Component {
public:
    std::vector<Transform*> tanks;
    std::vector<Rigidbody2D*> tankBodies;
    Collider2D* player = nullptr;
    std::vector<Point> targets, headings;
    std::vector<Transform*> bullets;
    std::vector<Point> bulletDirs;
    std::vector<int> touched;
    std::vector<char> listed;
    Stream targetStream{2}, bulletStream{3};
    Counters counters;
    int step = 0;

    void Touched(int bullet) {
        if (listed[bullet]) return;
        listed[bullet] = 1;
        touched.push_back(bullet);
    }

    void ResetBullet(int i) {
        BulletStart start = NextBulletStart(bulletStream);
        bulletDirs[i] = start.direction;
        bullets[i]->SetPosition(tanks[start.tank]->position());
    }

    void FixedUpdate() override {
        if (step % RetargetEvery == 0)
            for (auto& t : targets) t = NextTarget(targetStream);
        for (size_t i = 0; i < tanks.size(); ++i) {
            Vector3 p = tanks[i]->position();
            Point v = SteerTowards({p.x, p.y}, targets[i], headings[i]);
            tankBodies[i]->SetVelocity({v.x, v.y});
        }
        CastRays();
        for (int b : touched) {
            listed[b] = 0;
            ResetBullet(b);
            ++counters.bulletResets;
        }
        touched.clear();
        const float stride = BulletSpeed * StepDt;
        for (size_t i = 0; i < bullets.size(); ++i) {
            Vector3 p = bullets[i]->position();
            bullets[i]->SetPosition(Vector3(p.x + stride * bulletDirs[i].x, p.y + stride * bulletDirs[i].y, 0));
        }
        ++step;
    }

    void CastRays() {
        const uint32_t mask = (1u << WallLayer) | (1u << TankLayer);
        const Vector3 playerAt = tanks[0]->position();
        for (size_t i = 0; i < tanks.size(); ++i) {
            Vector3 from = tanks[i]->position();
            Vector2 dir = i == 0 ? Vector2(headings[0].x, headings[0].y) : Vector2(playerAt - from);
            RaycastHit2D hit = Physics2D::Raycast(from, dir, RayLength, mask);
            if (!hit) ++counters.rayMisses;
            else if (hit.collider.get() == player) ++counters.rayHitsPlayer;
            else ++counters.rayHitsOther;
        }
    }
};

void WallHitReporter::OnCollisionEnter2D(const Collision2D& c) {
    if (c.gameObject->layer == WallLayer) driver->Touched(index);
}

GameObject* Placed(const char* name, Point at, int layer) {
    GameObject* g = GameObject::Create(name);
    g->layer = layer;
    g->transform()->SetPosition(Vector3(at.x, at.y, 0));
    return g;
}

Rigidbody2D* FreeBody(GameObject* g) {
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetAngularDrag(0);
    return rb;
}

// Builds the arena in the scenario's order; shapes are built as each group is complete so Box2D
// sees walls, tanks and bullets in the same order as the plain version. With `queryBullets` the
// bullets are kinematic bodies with full kinematic contacts, as the game's are.
ArenaDriver* BuildArena(bool queryBullets) {
    Physics2D::SetLayerCollision(BulletLayer, BulletLayer, false);
    Physics2D::SetLayerCollision(BulletLayer, TankLayer, false);
    Layout layout = BuildLayout();
    for (Point w : layout.walls)
        Placed("Wall", w, WallLayer)->AddComponent<BoxCollider2D>()->SetSize({WallSize, WallSize});
    Physics2D::SyncTransforms();
    auto* driver = GameObject::Create("Driver")->AddComponent<ArenaDriver>();
    for (Point t : layout.tanks) {
        GameObject* g = Placed("Tank", t, TankLayer);
        g->AddComponent<BoxCollider2D>()->SetSize({TankSize, TankSize});
        driver->tanks.push_back(g->transform());
        driver->tankBodies.push_back(FreeBody(g));
    }
    Physics2D::SyncTransforms();
    driver->player = driver->tanks[0]->gameObject()->GetComponent<Collider2D>();
    driver->targets.resize(layout.tanks.size());
    driver->headings.assign(layout.tanks.size(), Point{1.f, 0.f});
    driver->listed.assign(BulletCount, 0);
    for (int i = 0; i < BulletCount; ++i) {
        GameObject* g = Placed("Bullet", {0, 0}, BulletLayer);
        g->AddComponent<CircleCollider2D>()->SetRadius(BulletRadius);
        Rigidbody2D* body = FreeBody(g);
        if (queryBullets) {
            body->SetBodyType(RigidbodyType2D::Kinematic);
            body->SetUseFullKinematicContacts(true);
        }
        auto* reporter = g->AddComponent<WallHitReporter>();
        reporter->driver = driver;
        reporter->index = i;
        driver->bullets.push_back(g->transform());
        driver->bulletDirs.push_back({1.f, 0.f});
        driver->ResetBullet(i);
    }
    Physics2D::SyncTransforms();
    return driver;
}

long CountOutside(const Engine& engine) {
    long outside = 0;
    for (const auto& g : engine.Objects()) {
        if (!g->GetComponent<Collider2D>()) continue;
        Vector3 p = g->transform()->position();
        if (!InsideArena({p.x, p.y})) ++outside;
    }
    return outside;
}

void RunLayer(benchmark::State& state, bool queryBullets) {
    Counters last;
    Stopwatch stepping;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        ArenaDriver* driver = BuildArena(queryBullets);
        state.ResumeTiming();
        stepping.Start();
        engine->RunFrames(Steps, StepDt);
        stepping.Stop();
        state.PauseTiming();
        last = driver->counters;
        last.outsideArena = CountOutside(*engine);
        engine.reset();
        state.ResumeTiming();
    }
    Report(state, last, stepping);
}

void BM_HeavyArenaEngineLayer(benchmark::State& state) { RunLayer(state, false); }
// The same with the bullets off Box2D: their resets show they meet the walls as often.
void BM_HeavyArenaEngineLayerQueryBullets(benchmark::State& state) { RunLayer(state, true); }
BENCHMARK(BM_HeavyArenaEngineLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeavyArenaEngineLayerQueryBullets)->Unit(benchmark::kMillisecond);

}  // namespace
