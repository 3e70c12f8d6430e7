// The heavy arena on plain Box2D calls: the baseline our physics layer is measured against.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "bench/physics/heavy_arena.hpp"

namespace {

using namespace heavy_arena;

// Single bits, so they combine in Box2D filter masks; the same values also serve as the kind
// stored in a fixture's tag.
constexpr uint16 WallBit = 1, TankBit = 2, BulletBit = 4;

// Fixture user data: kind in the high bits, index of the wall/tank/bullet below.
constexpr uintptr_t KindShift = 20;
// Tag(BulletBit, 7) is 4 << 20 | 7 = 4194311; KindOf shifts that back to 4 and IndexOf masks out
// 7. An index has to be non-negative and below 2^20, or it would spill into the kind bits.
uintptr_t Tag(uint16 kind, int index) { return (static_cast<uintptr_t>(kind) << KindShift) | index; }
uint16 KindOf(b2Fixture* f) { return static_cast<uint16>(f->GetUserData().pointer >> KindShift); }
int IndexOf(b2Fixture* f) { return static_cast<int>(f->GetUserData().pointer & ((1u << KindShift) - 1)); }

// Box2D calls BeginContact from inside world.Step, while the world is locked and bodies may not be
// moved. So hits are queued here, and RawArena::Step resets the bullets on its next call.
class WallHits : public b2ContactListener {
public:
    std::vector<int> bullets;
    // One flag per bullet, so a bullet that meets two wall pieces in one step is queued, reset and
    // counted once. Whoever empties the queue must clear the flags too, or those bullets would not
    // be recorded again.
    std::vector<char> listed = std::vector<char>(BulletCount, 0);

    void BeginContact(b2Contact* contact) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (KindOf(a) == WallBit && KindOf(b) == BulletBit) Record(IndexOf(b));
        else if (KindOf(b) == WallBit && KindOf(a) == BulletBit) Record(IndexOf(a));
    }

private:
    void Record(int bullet) {
        if (listed[bullet]) return;
        listed[bullet] = 1;
        bullets.push_back(bullet);
    }
};

// Box2D reports fixtures along a ray in no particular order. Returning the fraction clips the ray
// at that hit, so a later report can only be nearer and the last one kept is the nearest; hit
// stays null on a miss.
class FirstHit : public b2RayCastCallback {
public:
    const b2Body* ignore = nullptr;
    b2Fixture* hit = nullptr;

    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
        // Returning -1 tells Box2D to carry on as if this fixture were not there, leaving the
        // ray's length unchanged.
        if (fixture->GetBody() == ignore || KindOf(fixture) == BulletBit) return -1.f;
        hit = fixture;
        return fraction;
    }
};

// The world keeps a pointer to wallHits, so an arena has to stay at one address for its whole
// life.
struct RawArena {
    b2World world{b2Vec2(0.f, 0.f)};
    WallHits wallHits;
    std::vector<b2Body*> tanks;
    std::vector<Point> targets, headings;
    std::vector<b2Body*> bullets;
    std::vector<Point> bulletDirs;
    Stream targetStream{2}, bulletStream{3};
    Counters counters;

    RawArena() {
        world.SetContactListener(&wallHits);
        Layout layout = BuildLayout();
        for (size_t i = 0; i < layout.walls.size(); ++i) {
            b2BodyDef def;
            def.position.Set(layout.walls[i].x, layout.walls[i].y);
            b2Body* body = world.CreateBody(&def);
            b2PolygonShape box;
            box.SetAsBox(WallSize / 2, WallSize / 2);
            // Box2D lets two fixtures collide when each one's mask accepts the other's category,
            // so wall and bullet must name each other. Bullets leave out TankBit and BulletBit and
            // so pass through tanks and other bullets.
            Attach(body, &box, Tag(WallBit, static_cast<int>(i)), WallBit, TankBit | BulletBit);
        }
        for (size_t i = 0; i < layout.tanks.size(); ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.allowSleep = false;
            def.position.Set(layout.tanks[i].x, layout.tanks[i].y);
            b2Body* body = world.CreateBody(&def);
            b2PolygonShape box;
            box.SetAsBox(TankSize / 2, TankSize / 2);
            Attach(body, &box, Tag(TankBit, static_cast<int>(i)), TankBit, WallBit | TankBit);
            tanks.push_back(body);
        }
        targets.resize(tanks.size());
        // SteerTowards leaves the heading alone when a tank is already at its target, so a
        // non-zero start gives the player's ray a direction from the first step.
        headings.assign(tanks.size(), Point{1.f, 0.f});
        for (int i = 0; i < BulletCount; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            // SetTransform does not wake a body, and Box2D skips contacts between a sleeping body
            // and a static one, so a bullet that slept would stop reporting walls.
            def.allowSleep = false;
            def.gravityScale = 0.f;
            def.bullet = false;
            b2Body* body = world.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = BulletRadius;
            Attach(body, &circle, Tag(BulletBit, i), BulletBit, WallBit);
            bullets.push_back(body);
            bulletDirs.push_back({1.f, 0.f});
            // Needs the tanks in place, and draws twice from the bullet stream per bullet, in
            // index order.
            ResetBullet(i);
        }
    }

    // CreateFixture clones the shape, so callers can pass a local one.
    void Attach(b2Body* body, const b2Shape* shape, uintptr_t tag, uint16 category, uint16 mask) {
        b2FixtureDef fd;
        fd.shape = shape;
        fd.density = 1.f;
        fd.filter.categoryBits = category;
        fd.filter.maskBits = mask;
        fd.userData.pointer = tag;
        body->CreateFixture(&fd);
    }

    void ResetBullet(int i) {
        BulletStart start = NextBulletStart(bulletStream);
        bulletDirs[i] = start.direction;
        bullets[i]->SetTransform(tanks[start.tank]->GetPosition(), 0.f);
    }

    void CastRays() {
        const b2Vec2 player = tanks[0]->GetPosition();
        for (size_t i = 0; i < tanks.size(); ++i) {
            const b2Vec2 from = tanks[i]->GetPosition();
            b2Vec2 dir = i == 0 ? b2Vec2(headings[0].x, headings[0].y) : player - from;
            // Unit length makes the ray end exactly RayLength away.
            dir.Normalize();
            FirstHit cb;
            cb.ignore = tanks[i];
            world.RayCast(&cb, from, from + RayLength * dir);
            if (!cb.hit) ++counters.rayMisses;
            else if (KindOf(cb.hit) == TankBit && IndexOf(cb.hit) == 0) ++counters.rayHitsPlayer;
            else ++counters.rayHitsOther;
        }
    }

    // Rays are cast before anything moves, so they see the positions left by the previous step.
    // Queued bullets are reset and then advance with the rest, and world.Step comes last to find
    // new contacts. Touches found in the final step are therefore never counted as resets.
    void Step(int step) {
        // True at steps 0, 180, 360 and 540 of a 600-step run; step 0 also fills the targets that
        // the constructor merely sized.
        if (step % RetargetEvery == 0)
            for (auto& t : targets) t = NextTarget(targetStream);
        for (size_t i = 0; i < tanks.size(); ++i) {
            b2Vec2 p = tanks[i]->GetPosition();
            Point v = SteerTowards({p.x, p.y}, targets[i], headings[i]);
            tanks[i]->SetLinearVelocity(b2Vec2(v.x, v.y));
        }
        CastRays();
        for (int b : wallHits.bullets) {
            wallHits.listed[b] = 0;
            ResetBullet(b);
            ++counters.bulletResets;
        }
        wallHits.bullets.clear();
        const float stride = BulletSpeed * StepDt;
        for (size_t i = 0; i < bullets.size(); ++i) {
            b2Vec2 p = bullets[i]->GetPosition();
            bullets[i]->SetTransform(p + stride * b2Vec2(bulletDirs[i].x, bulletDirs[i].y), 0.f);
        }
        world.Step(StepDt, 8, 3);
    }

    // Walks the walls as well, but their centres lie inside the arena, so they add nothing.
    void CountOutside() {
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
            if (!InsideArena({b->GetPosition().x, b->GetPosition().y})) ++counters.outsideArena;
    }
};

// Building, counting and teardown happen with timing paused, and the stopwatch covers just the
// step loop. Its time adds up over all iterations, while the counters are those of the last one.
void BM_HeavyArenaRawBox2D(benchmark::State& state) {
    Counters last;
    Stopwatch stepping;
    for (auto _ : state) {
        state.PauseTiming();
        auto arena = std::make_unique<RawArena>();
        state.ResumeTiming();
        stepping.Start();
        for (int step = 0; step < Steps; ++step) arena->Step(step);
        stepping.Stop();
        state.PauseTiming();
        arena->CountOutside();
        last = arena->counters;
        arena.reset();
        state.ResumeTiming();
    }
    Report(state, last, stepping);
}
BENCHMARK(BM_HeavyArenaRawBox2D)->Unit(benchmark::kMillisecond);

}  // namespace
