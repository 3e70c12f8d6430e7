/*
 * Moves tanks from y = 3 into a fixed beam and counts how often the laser sound plays. The count
 * starts at one for the beam itself and grows with each tank that enters, so it stands for the
 * number of hits.
 */
#include "game/arena/permanent_laser_beam.hpp"
#include "tests/game/arena/laser_fixture.hpp"

namespace {
using ESound = SoundManager::ESound;

class LaserBeamTest : public LaserFixture {
protected:
    // A horizontal beam 4 units long at the origin.
    LaserBeam* MakeBeam() {
        GameObject* g = GameObject::Create("Beam");
        auto* area = g->AddComponent<BoxCollider2D>();
        area->SetSize({4, 0.2f});
        area->SetIsTrigger(true);
        return g->AddComponent<PermanentLaserBeam>();
    }
};

TEST_F(LaserBeamTest, PlaysItsSoundOnceAtStartAndAgainForEveryTankThatEnters) {
    MakeBeam();
    LaserTestTank* shielded = MakeTank({0, 3}, true);
    LaserTestTank* plain = MakeTank({1, 3});
    engine.Step();
    EXPECT_EQ(Played(ESound::StartLaser), 1);

    MoveTo(shielded, {0, 0});
    // A whole second inside adds a single play, so the hit comes from entering and not from each
    // frame of contact. The shield cancels the damage but not the sound.
    RunSeconds(1);
    EXPECT_EQ(Played(ESound::StartLaser), 2) << "a tank that stays inside is hit once";
    EXPECT_TRUE(Alive(shielded));

    MoveTo(plain, {1, 0});
    engine.Step();
    EXPECT_EQ(Played(ESound::StartLaser), 3);
    EXPECT_FALSE(Alive(plain));
    EXPECT_FLOAT_EQ(plain->Health(), 0.f);
}

TEST_F(LaserBeamTest, ObjectsThatAreNoTanksPassUnnoticed) {
    MakeBeam();
    // It differs from the plain tank above in its tag, so the tag alone must keep the beam off it.
    LaserTestTank* bullet = MakeTank({0, 3}, false, "Bullet");
    engine.Step();
    MoveTo(bullet, {0, 0});
    engine.RunFrames(2);
    EXPECT_TRUE(Alive(bullet));
    EXPECT_EQ(Played(ESound::StartLaser), 1);
}
}  // namespace
