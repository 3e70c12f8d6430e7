/*
 * Builds crates, bullets and bombs by hand and checks who gets hurt, what is heard and when the
 * objects go. A crate stays for about half a second after it breaks, and a bomb for about as long
 * after it goes off, so the tests look both inside that window and after it. Sound play counts
 * show that an event happened once and not again. Removal is watched through a Ref, because a
 * plain pointer would dangle.
 */
#include <memory>

#include "engine/render/particle_system.hpp"
#include "game/arena/bomb.hpp"
#include "game/arena/breakable_wall.hpp"
#include "game/arena/explosion.hpp"
#include "game/arena/shield.hpp"
#include "game/tanks/object_pool.hpp"
#include "game/tanks/player_bullet.hpp"
#include "tests/game/arena/arena_fixture.hpp"

namespace {
using ESound = SoundManager::ESound;

class CrateTest : public ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        // Registered as a template so that the crate can clone it; the clone is later found by its
        // name, "Splinters(Clone)".
        splinters = Templates::Create("Test/Splinters");
    }

    // A crate as its template builds it: a solid box, a slightly larger trigger, a picture and
    // an inactive particle effect.
    BreakableWall* MakeCrate(Vector2 at) {
        LifecycleBatch batch;
        GameObject* g = GameObject::Create("Crate");
        g->transform()->SetPosition({at.x, at.y, 0});
        g->AddComponent<BoxCollider2D>()->SetSize({0.64f, 0.64f});
        auto* touch = g->AddComponent<BoxCollider2D>();
        // Reaches 0.36 from the centre against 0.32 for the solid box, so a body coming from
        // outside meets the trigger first.
        touch->SetSize({0.72f, 0.72f});
        touch->SetIsTrigger(true);
        auto* crate = g->AddComponent<BreakableWall>();
        crate->sprite = GameObject::Create("Sprite", g->transform());
        crate->ParticleSystem = GameObject::Create("Chips", g->transform());
        // Off until the crate breaks, which lets a test read the break from its active flag.
        crate->ParticleSystem->SetActive(false);
        crate->BreakEffect = splinters;
        return crate;
    }

    // A player bullet flying from `from` along +x, in a pool of its own.
    PlayerBullet* Fire(Vector2 from) {
        LifecycleBatch batch;
        GameObject* g = GameObject::Create("Bullet");
        g->tag = "Bullet";
        g->transform()->SetPosition({from.x, from.y, 0});
        g->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        g->AddComponent<CircleCollider2D>()->SetRadius(0.05f);
        auto* b = g->AddComponent<PlayerBullet>();
        b->BulletSpeed = 6;
        b->Damage = 25;
        // The last callback switches a returned bullet off and does not destroy it. A spent bullet
        // thus shows as inactive, and its pointer can still be read.
        b->SetPool(std::make_shared<ObjectPool>(
            nullptr, [](GameObject* o) { return o; }, [](GameObject* o) { ::Destroy(o); },
            [](GameObject* o) { o->SetActive(false); }));
        b->Pool()->Add(g);
        b->SetTarget({1, 0, 0});
        return b;
    }

    GameObject* splinters = nullptr;
};

TEST_F(CrateTest, BulletsAreAbsorbedWhileTheCrateBreaksAndNeverReachWhatIsBehind) {
    Ref<GameObject> crate = MakeCrate({0, 0})->gameObject();
    ArenaTank* behind = MakeTank("Enemy", {1.5f, 0}, "Enemy Tank");
    PlayerBullet* first = Fire({-2, 0});
    // At 6 units a second the bullet covers the 1.6 units or so to the crate in about 0.27 s, so
    // the crate has been breaking for some 0.13 s when this ends.
    RunSeconds(0.4f);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(Plays(ESound::WoodboxBreak), 1);

    PlayerBullet* second = Fire({-1.5f, 0});
    // The second bullet arrives after about 0.19 s. By the end of this run the crate has been
    // breaking for about 0.38 s, so it is still there to absorb the shot; the 0.2 s below takes it
    // past its half second.
    RunSeconds(0.25f);
    ASSERT_TRUE(crate);
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_EQ(Plays(ESound::WoodboxBreak), 1);
    EXPECT_FLOAT_EQ(behind->Health(), 100);
    RunSeconds(0.2f);
    EXPECT_FALSE(crate);
}

TEST_F(CrateTest, TankDrivingIntoACrateBreaksItAndTakesNoDamage) {
    ArenaTank* tank = MakeTank("Tank", {0, 2});
    Ref<GameObject> crate = MakeCrate({0, 0})->gameObject();
    engine.Step();
    // The tank's radius is 0.3, so its lower edge is at y = 0.3, inside the crate's trigger, which
    // reaches up to 0.36.
    tank->transform()->SetPosition({0, 0.6f, 0});
    engine.Step();
    EXPECT_TRUE(crate->GetComponent<BreakableWall>()->alreadyDestroy);
    EXPECT_FLOAT_EQ(tank->Health(), 100);
    RunSeconds(0.55f);
    EXPECT_FALSE(crate);
}

TEST_F(CrateTest, ClearingACrateBreaksItOnceWithSoundAndEffects) {
    BreakableWall* crate = MakeCrate({1, 2});
    Ref<GameObject> self = crate->gameObject();
    Ref<GameObject> picture = crate->sprite;
    engine.Step();
    // Calls through the interface and the direct DestroyBox must share one guard: three calls, one
    // sound.
    IDestroyable* clearable = crate;
    clearable->Destroy();
    clearable->Destroy();
    crate->DestroyBox();
    EXPECT_EQ(Plays(ESound::WoodboxBreak), 1);
    EXPECT_TRUE(crate->ParticleSystem->activeSelf());
    GameObject* effect = GameObject::Find("Splinters(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->position(), Vector3(1, 2, 0));
    // The picture goes with the next frame, while the crate object itself lasts until the break is
    // over.
    engine.Step();
    EXPECT_FALSE(picture);
    RunSeconds(0.45f);
    EXPECT_TRUE(self);
    RunSeconds(0.1f);
    EXPECT_FALSE(self);
}

TEST_F(CrateTest, ClearingAHiddenCrateRemovesItAtOnceWithoutSound) {
    BreakableWall* crate = MakeCrate({0, 0});
    Ref<GameObject> self = crate->gameObject();
    // A switched-off crate has no break to show: one frame is enough to remove it, with no
    // half-second wait.
    self->SetActive(false);
    crate->Destroy();
    engine.Step();
    EXPECT_FALSE(self);
    EXPECT_EQ(Plays(ESound::WoodboxBreak), 0);
}

class BlastTest : public ArenaFixture {
protected:
    // A bomb of 40 damage at the origin whose blast reaches 1.5 units.
    Bomb* MakeBomb() {
        Bomb* bomb = MakePickup<Bomb>({0, 0}, "Bomb");
        bomb->Damage = 40;
        GameObject* range = GameObject::Create("ExplodeRange", bomb->transform());
        // Off until the bomb is touched, so the wide trigger takes in no tank before then.
        range->SetActive(false);
        auto* circle = range->AddComponent<CircleCollider2D>();
        circle->SetRadius(1.5f);
        circle->SetIsTrigger(true);
        auto* blast = range->AddComponent<Explosion>();
        blast->bomb = bomb;
        blast->sprite = bomb->GetComponentInChildren<SpriteRenderer>();
        bomb->ExplodeRange = range;
        return bomb;
    }
};

TEST_F(BlastTest, EveryTankInsideWhenItGoesOffIsHitOnceAndLaterArrivalsAreSpared) {
    ArenaTank* toucher = MakeTank("Toucher", {0, 3});
    // Inside the blast's reach of 1.5 but clear of the bomb itself: the tank's edge is at 0.7 and
    // the pickup's trigger ends at 0.25, so this tank cannot set it off.
    ArenaTank* near = MakeTank("Near", {1, 0}, "Enemy Tank");
    ArenaTank* late = MakeTank("Late", {6, 0}, "Enemy Tank");
    Bomb* bomb = MakeBomb();
    Ref<GameObject> self = bomb->gameObject();
    engine.Step();
    // The touching frame only switches the range on and plays the blast; the damage lands in the
    // next frame, as 100 - 40 = 60.
    DriveOnto(toucher, bomb);
    EXPECT_TRUE(bomb->ExplodeRange->activeSelf());
    EXPECT_EQ(Plays(ESound::Explosion), 1);
    // A bomb is no gift: it makes no pickup sound, attaches nothing to the tank and keeps no
    // receiver.
    EXPECT_EQ(Plays(ESound::GainBuff), 0);
    EXPECT_EQ(toucher->GetComponent<Projectile>(), nullptr);
    EXPECT_FALSE(bomb->Receiver);

    engine.Step();
    EXPECT_FLOAT_EQ(toucher->Health(), 60);
    EXPECT_FLOAT_EQ(near->Health(), 60);
    EXPECT_FALSE(bomb->GetComponentInChildren<SpriteRenderer>(true)->enabled());
    // One unit from the centre is well within reach, and the bomb object still exists, so only the
    // blast being over spares this tank.
    late->transform()->SetPosition({0, -1, 0});
    engine.Step();
    EXPECT_FLOAT_EQ(late->Health(), 100);
    EXPECT_FLOAT_EQ(toucher->Health(), 60);

    RunSeconds(0.4f);
    EXPECT_TRUE(self);
    RunSeconds(0.1f);
    EXPECT_FALSE(self);
}

TEST_F(BlastTest, ShieldedTankIsSparedAndTheBombStillGoes) {
    ArenaTank* tank = MakeTank("Tank", {0, 3});
    // Lies well outside the blast, so the tank can take the shield first and then drive onto the
    // bomb.
    Shield* shield = MakePickup<Shield>({3, 3}, "Shield");
    Bomb* bomb = MakeBomb();
    Ref<GameObject> self = bomb->gameObject();
    engine.Step();
    DriveOnto(tank, shield);
    DriveOnto(tank, bomb);
    // Six frames, past the one in which an unshielded tank would have lost its health.
    RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(tank->Health(), 100);
    RunSeconds(0.5f);
    EXPECT_FALSE(self);
}
}  // namespace
