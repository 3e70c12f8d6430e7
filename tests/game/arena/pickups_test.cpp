/*
 * Drives tanks onto pickups and checks what the effect does, how long it lasts and what is left
 * afterwards. A taken pickup disappears and its effect lives on as a component of the same type on
 * the tank; a repeat restarts that component instead of adding another. Time is therefore
 * bracketed, with one check just before the expected end and one just after. BounceTest adds a
 * real player tank with a bullet template, because bouncing shows on the bullets it fires.
 */
#include <cmath>
#include <vector>

#include "engine/render/animator.hpp"
#include "game/arena/bounce.hpp"
#include "game/arena/enhance.hpp"
#include "game/arena/healing.hpp"
#include "game/arena/shield.hpp"
#include "game/arena/shield_vfx.hpp"
#include "game/arena/triple_shoot.hpp"
#include "game/tanks/player_bullet.hpp"
#include "game/tanks/player_tank.hpp"
#include "tests/game/arena/arena_fixture.hpp"

namespace {
using ESound = SoundManager::ESound;

class PickupsTest : public ArenaFixture {
protected:
    // A tank that has run its first frame, far from every pickup.
    ArenaTank* ReadyTank(const std::string& tag = "Ally Tank") {
        ArenaTank* tank = MakeTank("Tank", {20, 20}, tag);
        // The first frame has to run before a test sets health or reads stats, so that the tank's
        // own start-up can't overwrite or miss them.
        engine.Step();
        return tank;
    }
    Enhance* MakeBoost(Vector2 at, float maxDuration = 5.f) {
        Enhance* boost = MakePickup<Enhance>(at, "Boost");
        // On the base values of 10 damage and 2 speed, 50 percent gives 15 and 100 percent gives
        // 4.
        boost->BonusAttackPercentage = 50;
        boost->BonusMoveSpeedPercentage = 100;
        boost->MaxDuration = maxDuration;
        return boost;
    }
    // A bubble template whose break clip lasts 0.5 s.
    static GameObject* BubbleTemplate() {
        GameObject* bubble = Templates::Create("Test/Bubble");
        auto* animator = bubble->AddComponent<Animator>();
        animator->clips = {AnimationClip{"ShieldIdle", 1.f, true, "", {}, "", {}},
                           AnimationClip{"ShieldBreak", 0.5f, false, "", {}, "", {}}};
        animator->transitions = {{"Break", "ShieldBreak", ""}};
        animator->defaultClip = "ShieldIdle";
        bubble->AddComponent<ShieldVFX>();
        return bubble;
    }
    Shield* MakeShield(Vector2 at, GameObject* bubble) {
        Shield* shield = MakePickup<Shield>(at, "Shield");
        shield->VFX = bubble;
        return shield;
    }
    // Bubble templates aren't counted: the shield test ends at 0 while its template still exists.
    static int Bubbles() { return static_cast<int>(FindObjectsOfType<ShieldVFX>().size()); }
    // Damage the tank would take from a hit of 30.
    static float HitOf30(Tank* tank) {
        float amount = 30;
        // The amount is passed by reference, so listeners can lower it and what remains is
        // returned. The hit is real: whatever isn't cancelled also comes off the tank's health.
        tank->ReceiveDamage(amount);
        return amount;
    }
};

TEST_F(PickupsTest, OnlyTanksTakePickupsWhateverTheirSide) {
    struct Case {
        const char* tag;
        bool takes;
    };
    for (Case c : {Case{"Ally Tank", true}, {"Enemy Tank", true}, {"Bullet", false}, {"Wall", false}}) {
        ArenaTank* tank = ReadyTank(c.tag);
        tank->SetHealth(50);
        Healing* heal = MakePickup<Healing>({0, 0});
        heal->HealingAmount = 30;
        // Taken before the drive, because the pickup may be destroyed by it and the plain pointer
        // would then be of no use.
        Ref<GameObject> pickup = heal->gameObject();
        DriveOnto(tank, heal);
        engine.Step();
        EXPECT_EQ(static_cast<bool>(pickup), !c.takes) << c.tag;
        EXPECT_EQ(tank->GetComponent<Healing>() != nullptr, c.takes) << c.tag;
        EXPECT_FLOAT_EQ(tank->Health(), c.takes ? 80 : 50) << c.tag;
        Destroy(tank->gameObject());
        if (pickup) Destroy(pickup.get());
        engine.Step();
    }
}

TEST_F(PickupsTest, PickupPulsesAndPopsWhenTaken) {
    ArenaTank* tank = ReadyTank();
    Enhance* boost = MakeBoost({0, 0});
    Transform* pickup = boost->transform();
    // The pulse shrinks to 0.85 in 0.8 s and grows back to 1 in the next 0.8 s, a cycle of 1.6 s.
    RunSeconds(0.8f);
    EXPECT_NEAR(pickup->localScale().x, 0.85f, 0.01f);
    RunSeconds(0.8f);
    EXPECT_NEAR(pickup->localScale().x, 1.f, 0.01f);
    EXPECT_FLOAT_EQ(boost->GetComponent<Rigidbody2D>()->gravityScale(), 0);

    DriveOnto(tank, boost);
    // The pop is an object of its own, named after the pickup, so it can play on when the pickup
    // is gone; 0.3 s later it has removed itself.
    GameObject* pop = GameObject::Find("Boost Pop");
    ASSERT_NE(pop, nullptr);
    Ref<GameObject> popRef = pop;
    RunSeconds(0.3f);
    EXPECT_FALSE(popRef);
}

TEST_F(PickupsTest, BoostRaisesDamageAndSpeedForItsDurationThenPutsThemBack) {
    ArenaTank* tank = ReadyTank();
    LogCapture log;
    DriveOnto(tank, MakeBoost({0, 0}));
    EXPECT_FLOAT_EQ(tank->Damage(), 15);
    EXPECT_FLOAT_EQ(tank->MoveSpeed(), 4);
    EXPECT_EQ(log.Count("2"), 1);
    EXPECT_EQ(Plays(ESound::GainBuff), 1);

    // 4.8 s is still inside the 5 s of the boost and 5.1 s is past it. The component then stays on
    // the tank, switched off, ready for a restart.
    RunSeconds(4.8f);
    EXPECT_FLOAT_EQ(tank->Damage(), 15);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(tank->Damage(), 10);
    EXPECT_FLOAT_EQ(tank->MoveSpeed(), 2);
    Enhance* effect = tank->GetComponent<Enhance>();
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->enabled());
}

TEST_F(PickupsTest, SecondBoostRestartsTheTimerWithoutBoostingTwice) {
    ArenaTank* tank = ReadyTank();
    DriveOnto(tank, MakeBoost({0, 0}));
    RunSeconds(2.f);
    Enhance* second = MakeBoost({3, 0}, 3.f);
    int resets = 0;
    // The listener sits on the new pickup and not on the effect already running, so the pickup
    // being taken is the one that reports the reset.
    second->ResetDuration.AddListener([&] { ++resets; });
    DriveOnto(tank, second);
    // Applying the bonus a second time would give more than 15 damage and 4 speed.
    EXPECT_FLOAT_EQ(tank->Damage(), 15);
    EXPECT_FLOAT_EQ(tank->MoveSpeed(), 4);
    EXPECT_EQ(resets, 1);
    ASSERT_EQ(tank->gameObject()->GetComponents<Enhance>().size(), 1u);
    RunSeconds(2.9f);
    EXPECT_FLOAT_EQ(tank->Damage(), 15);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(tank->Damage(), 10);
    EXPECT_FLOAT_EQ(tank->MoveSpeed(), 2);
}

TEST_F(PickupsTest, ExpiredEffectIsRestartedWithTheNextPickupsDuration) {
    ArenaTank* tank = ReadyTank();
    DriveOnto(tank, MakeBoost({0, 0}));
    RunSeconds(6.f);
    Enhance* effect = tank->GetComponent<Enhance>();
    ASSERT_FALSE(effect->enabled());

    DriveOnto(tank, MakeBoost({3, 0}, 2.f));
    EXPECT_TRUE(effect->enabled());
    // The new pickup's 2 s replace the old 5 s. The tolerance allows for one frame that may
    // already have passed.
    EXPECT_NEAR(effect->Duration(), 2.f, 1.f / 60.f + 1e-4f);
    EXPECT_FLOAT_EQ(tank->Damage(), 15);
    RunSeconds(2.1f);
    EXPECT_FLOAT_EQ(tank->Damage(), 10);
}

TEST_F(PickupsTest, SwitchingTheTankOffLiftsARunningBoost) {
    ArenaTank* tank = ReadyTank();
    DriveOnto(tank, MakeBoost({0, 0}));
    tank->gameObject()->SetActive(false);
    // Checked without another step: the bonus is taken back during the switch-off itself.
    EXPECT_FLOAT_EQ(tank->Damage(), 10);
    EXPECT_FLOAT_EQ(tank->MoveSpeed(), 2);
}

TEST_F(PickupsTest, PickupLyingPastItsDurationStillWorks) {
    ArenaTank* tank = ReadyTank();
    Enhance* boost = MakeBoost({0, 0}, 1.f);
    // The boost lasts 1 s but lies on the ground for 3 s, so its time must not run before a tank
    // takes it.
    RunSeconds(3.f);
    ASSERT_TRUE(boost->enabled());
    DriveOnto(tank, boost);
    EXPECT_FLOAT_EQ(tank->Damage(), 15);
}

TEST_F(PickupsTest, EachKindStaysOneComponentOnTheTank) {
    ArenaTank* tank = ReadyTank();
    GameObject* bubble = BubbleTemplate();
    DriveOnto(tank, MakeShield({0, 0}, bubble));
    DriveOnto(tank, MakeBoost({2, 0}));
    DriveOnto(tank, MakeShield({4, 0}, bubble));
    EXPECT_EQ(tank->gameObject()->GetComponents<Shield>().size(), 1u);
    EXPECT_EQ(tank->gameObject()->GetComponents<Enhance>().size(), 1u);
}

TEST_F(PickupsTest, ShieldCancelsEveryHitWhileItRunsAndARepeatRestartsIt) {
    ArenaTank* tank = ReadyTank();
    GameObject* bubble = BubbleTemplate();
    DriveOnto(tank, MakeShield({0, 0}, bubble));
    EXPECT_FLOAT_EQ(HitOf30(tank), 0);
    EXPECT_FLOAT_EQ(tank->Health(), 100);

    RunSeconds(2.f);
    DriveOnto(tank, MakeShield({3, 0}, bubble));
    // The repeat must not hook a second listener onto the tank, yet it does bring a bubble of its
    // own.
    EXPECT_EQ(tank->onReceiveDamage.Count(), 1);
    EXPECT_FLOAT_EQ(HitOf30(tank), 0);
    EXPECT_EQ(Bubbles(), 2);
    // The first bubble breaks 5 s after it was made; the second keeps its own timeline.
    RunSeconds(2.9f);
    EXPECT_EQ(Bubbles(), 2);
    RunSeconds(0.2f);
    EXPECT_EQ(Bubbles(), 1);
    // 5.1 s after the first pickup the hit is still cancelled, because the repeat at 2 s moved the
    // end of the shield to about 7 s.
    EXPECT_FLOAT_EQ(HitOf30(tank), 0);
    RunSeconds(2.f);
    EXPECT_EQ(Bubbles(), 0);
    EXPECT_EQ(tank->onReceiveDamage.Count(), 0);
    EXPECT_FLOAT_EQ(HitOf30(tank), 30);
    // 100 - 30 = 70, so none of the earlier hits cost any health.
    EXPECT_FLOAT_EQ(tank->Health(), 70);
}

TEST_F(PickupsTest, HealingIsCappedAtFullHealthAndItsEffectRidesAlong) {
    GameObject* glow = Templates::Create("Test/HealGlow");
    ArenaTank* tank = ReadyTank();
    Healing* heal = MakePickup<Healing>({0, 0});
    heal->HealingEffect = glow;
    DriveOnto(tank, heal);
    Ref<GameObject> effect = GameObject::Find("HealGlow(Clone)");
    ASSERT_TRUE(effect);
    // Moving the tank and stepping once shows that the glow follows it rather than staying where
    // the pickup lay.
    tank->transform()->SetPosition({1, 2, 0});
    engine.Step();
    EXPECT_EQ(effect->transform()->position(), Vector3(1, 2, 0));
    RunSeconds(1.5f);
    EXPECT_FALSE(effect);

    struct Case {
        float before, after;
    };
    // 40 + 30 is 70, while 90 + 30 would be 120 and is cut to 100.
    for (Case c : {Case{40, 70}, Case{100, 100}, Case{90, 100}}) {
        tank->SetHealth(c.before);
        heal = MakePickup<Healing>({0, 0});
        heal->HealingAmount = 30;
        DriveOnto(tank, heal);
        EXPECT_FLOAT_EQ(tank->Health(), c.after) << c.before;
        // The next pickup is made at the same spot, so the tank has to leave first and then drive
        // on again.
        DriveAway(tank);
    }
}

TEST_F(PickupsTest, TripleShotAddsTwoTurnedBulletsBeforeTheTanksOwnUntilItEnds) {
    ArenaTank* tank = ReadyTank();
    tank->BarrelDirection = {1, 0};
    DriveOnto(tank, MakePickup<TripleShoot>({0, 0}));
    // A second pickup must not add another pair: there are still three shots, not five.
    DriveOnto(tank, MakePickup<TripleShoot>({2, 0}));
    tank->ShootSuccess();
    // The extra bullets are turned 10 degrees to either side of the barrel, about (0.985, 0.174)
    // and (0.985, -0.174).
    const float c = std::cos(10 * Mathf::Deg2Rad), s = std::sin(10 * Mathf::Deg2Rad);
    const std::vector<Vector3> expected = {{c, s, 0}, {c, -s, 0}, {1, 0, 0}};
    ASSERT_EQ(tank->shots.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(tank->shots[i].x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(tank->shots[i].y, expected[i].y, 1e-5f) << i;
    }

    RunSeconds(5.1f);
    tank->shots.clear();
    tank->ShootSuccess();
    EXPECT_EQ(tank->shots.size(), 1u);
}

// The player's tank with a bullet template of its own, after its first frame.
class BounceTest : public PickupsTest {
protected:
    void SetUp() override {
        PickupsTest::SetUp();
        bulletTemplate = Templates::Create("Test/Bullet");
        bulletTemplate->tag = "Bullet";
        bulletTemplate->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        bulletTemplate->AddComponent<CircleCollider2D>()->SetRadius(0.05f);
        bulletTemplate->AddComponent<PlayerBullet>();
        MakePlayer();
        engine.Step();
    }
    void MakePlayer() {
        // The batch lasts until the function returns, and so spans the lines that fill in the
        // tank's stats, bullet and health bar.
        LifecycleBatch batch;
        GameObject* g = GameObject::Create("Cannon");
        g->tag = "Ally Tank";
        g->transform()->SetPosition({20, 20, 0});
        g->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        g->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
        player = g->AddComponent<PlayerTank>();
        player->data = {BaseStats()};
        player->bullet = bulletTemplate;
        player->HealthBar = GameObject::Create("HealthBar", g->transform())->AddComponent<HealthBarController>();
    }
    bool NextShotBounces() {
        player->Shoot(Vector3{0, 1, 0});
        // The first active bullet in the pool is taken for the new one. That holds because each
        // call releases its bullet before returning.
        for (const Ref<GameObject>& shot : player->BulletPool->list)
            if (shot && shot->activeSelf()) {
                bool bounces = shot->GetComponent<Bullet>()->IsBounce();
                shot->GetComponent<Bullet>()->ReleaseToPool();
                return bounces;
            }
        ADD_FAILURE() << "no bullet was fired";
        return false;
    }
    bool TemplateBounces() const { return bulletTemplate->GetComponent<Bullet>()->IsBounce(); }

    GameObject* bulletTemplate = nullptr;
    PlayerTank* player = nullptr;
};

TEST_F(BounceTest, ShotsBounceWhileTheEffectRunsAndTheTemplateIsLeftAlone) {
    EXPECT_FALSE(NextShotBounces());
    DriveOnto(player, MakePickup<Bounce>({0, 0}));
    EXPECT_TRUE(NextShotBounces());
    EXPECT_FALSE(TemplateBounces());
    RunSeconds(5.1f);
    // The bullet that bounced went back into the pool and can come out again, so a shot after the
    // effect must not keep the old flag.
    EXPECT_FALSE(NextShotBounces());
}

TEST_F(BounceTest, ATemplateAuthoredToBounceBouncesWithoutAPickup) {
    // Set after the player's first frame, and it still has to reach the shot. Without a pickup,
    // the tank must leave the template's own choice in place.
    bulletTemplate->GetComponent<Bullet>()->SetIsBounce(true);
    EXPECT_TRUE(NextShotBounces());
}
}  // namespace
