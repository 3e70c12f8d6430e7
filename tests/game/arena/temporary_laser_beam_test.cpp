/*
 * Builds a timed laser beam with its collider, obstacle and picture, steps the engine through
 * simulated seconds, and checks that the beam flips between on and off each time its lifeTime runs
 * out. The three parts have to agree with isActive while the object itself stays active, since it
 * goes on counting during the off phase. A second case puts a tank into the dark beam and expects
 * the hit when the trigger returns.
 */
#include "game/arena/temporary_laser_beam.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "tests/game/arena/laser_fixture.hpp"

namespace {
using ESound = SoundManager::ESound;

class TemporaryLaserBeamTest : public LaserFixture {
protected:
    // A horizontal beam 4 units long at the origin, with its picture, trigger and obstacle.
    TemporaryLaserBeam* MakeBeam(float lifeTime) {
        GameObject* g = GameObject::Create("Timed Beam");
        auto* area = g->AddComponent<BoxCollider2D>();
        area->SetSize({4, 0.2f});
        area->SetIsTrigger(true);
        g->AddComponent<NavMeshObstacle>();
        auto* beam = g->AddComponent<TemporaryLaserBeam>();
        beam->lifeTime = lifeTime;
        beam->LaserBeam = GameObject::Create("Picture", g->transform())->AddComponent<SpriteRenderer>();
        return beam;
    }
    // True when all three parts match `on`. A beam with mixed parts fails for both values, so the
    // tests ask for `false` explicitly instead of negating the `true` check.
    static bool PartsOn(const TemporaryLaserBeam* beam, bool on) {
        return beam->GetComponent<Collider2D>()->enabled() == on && beam->LaserBeam->enabled() == on &&
               beam->GetComponent<NavMeshObstacle>()->enabled() == on;
    }
};

TEST_F(TemporaryLaserBeamTest, SwitchesEveryLifeTimeFirstOffWithItsSoundEachTime) {
    TemporaryLaserBeam* beam = MakeBeam(2);
    engine.Step();
    EXPECT_TRUE(beam->isActive) << "counted on: its object is active";
    EXPECT_EQ(Played(ESound::StartLaser), 1);
    // This stops just short of the 2 s switch, and the next 0.2 s carries the clock past it.
    RunSeconds(1.9f);
    EXPECT_TRUE(PartsOn(beam, true));
    RunSeconds(0.2f);
    EXPECT_FALSE(beam->isActive);
    EXPECT_TRUE(PartsOn(beam, false));
    EXPECT_TRUE(beam->gameObject()->activeSelf()) << "the object stays active and keeps counting";
    EXPECT_EQ(Played(ESound::StartLaser), 2);
    RunSeconds(2);
    EXPECT_TRUE(beam->isActive);
    EXPECT_TRUE(PartsOn(beam, true));
    EXPECT_EQ(Played(ESound::StartLaser), 3);
}

TEST_F(TemporaryLaserBeamTest, ATankInsideWhenTheBeamComesBackIsHitThenAndOnlyThen) {
    TemporaryLaserBeam* beam = MakeBeam(1);
    LaserTestTank* tank = MakeTank({0, 3});
    RunSeconds(1.5f);
    ASSERT_FALSE(beam->isActive);
    MoveTo(tank, {0, 0});
    // With a lifeTime of 1 the beam is off from 1 s to 2 s. This ends at 1.9 s, still off, and the
    // next run crosses 2 s.
    RunSeconds(0.4f);
    EXPECT_TRUE(Alive(tank)) << "an off beam has no trigger";
    RunSeconds(0.2f);
    EXPECT_FALSE(Alive(tank)) << "hit as the trigger came back";
}
}  // namespace
