/*
 * Checks a laser that a floor switch turns on and off. MakeSwitchedLaser links an OnOffButton to
 * the laser, and the tests drive tanks onto that button and compare the laser's state, its line
 * and what the beam kills. The switch and the waiting place are at x = 3 and x = 6, clear of the
 * beam at x = 0.
 */
#include "game/arena/on_off_laser.hpp"
#include "game/arena/on_off_button.hpp"
#include "tests/game/arena/laser_fixture.hpp"

namespace {
class OnOffLaserTest : public LaserFixture {
protected:
    static constexpr Vector2 SwitchAt{3, 0};
    static constexpr Vector2 Away{6, 0};

    OnOffLaser* MakeSwitchedLaser(bool startImediately) {
        OnOffLaser* laser = Place(MakeOrb<OnOffLaser>({0, 2}, {0, -2}, startImediately));
        GameObject* button = GameObject::Create("Switch");
        button->transform()->SetPosition({SwitchAt.x, SwitchAt.y, 0});
        auto* plate = button->AddComponent<BoxCollider2D>();
        plate->SetSize({0.5f, 0.5f});
        plate->SetIsTrigger(true);
        button->AddComponent<OnOffButton>()->laser = laser;
        return laser;
    }
    // Drives the tank onto the switch and off it again.
    void Press(LaserTestTank* tank) {
        // The flip comes from driving on, not from staying. The second step takes the tank off
        // again, so that the next visit counts as a new press.
        MoveTo(tank, SwitchAt);
        engine.Step();
        MoveTo(tank, Away);
        engine.Step();
    }
};

TEST_F(OnOffLaserTest, StartsLiveOnlyWhenAskedToStartAtOnce) {
    for (bool startImediately : {true, false}) {
        OnOffLaser* laser = MakeSwitchedLaser(startImediately);
        // An ordinary orb is live within 3 s of starting its warm-up, so a laser still dark by now
        // has none running.
        RunSeconds(3);
        EXPECT_EQ(laser->IsOn(), startImediately);
        EXPECT_EQ(IsLive(laser), startImediately);
        EXPECT_EQ(Line(laser)->startWidth > 0, startImediately) << "no warm-up ever runs";
        Destroy(laser->gameObject());
        engine.Step();
    }
}

TEST_F(OnOffLaserTest, EachTankOnTheSwitchFlipsTheBeamWithNoWarmUp) {
    OnOffLaser* laser = MakeSwitchedLaser(true);
    LaserTestTank* driver = MakeTank(Away, true, "Ally Tank");
    engine.Step();
    ASSERT_TRUE(IsLive(laser));

    Press(driver);
    EXPECT_FALSE(laser->IsOn());
    EXPECT_FALSE(IsLive(laser));
    EXPECT_EQ(Line(laser)->startWidth, 0.f);

    LaserTestTank* crossing = MakeTank({0, 0});
    RunSeconds(1);
    EXPECT_TRUE(Alive(crossing)) << "an off beam harms nothing";

    // Half a press is enough: the beam is back, and kills the tank waiting in it, in the step the
    // driver arrives.
    MoveTo(driver, SwitchAt);
    engine.Step();
    EXPECT_TRUE(laser->IsOn());
    EXPECT_TRUE(IsLive(laser)) << "live the frame the switch is pressed";
    EXPECT_FALSE(Alive(crossing));
}

TEST_F(OnOffLaserTest, OnlyTanksPressTheSwitch) {
    OnOffLaser* laser = MakeSwitchedLaser(true);
    // The crate is the same component as the tanks, so its tag alone makes the switch ignore it.
    LaserTestTank* crate = MakeTank(Away, false, "Crate");
    engine.Step();
    MoveTo(crate, SwitchAt);
    engine.RunFrames(2);
    EXPECT_TRUE(laser->IsOn());
}

TEST_F(OnOffLaserTest, SwitchingOffWhileTheBeamSparksOnAShieldRemovesTheSpark) {
    OnOffLaser* laser = MakeSwitchedLaser(true);
    MakeShield({0, 0});
    LaserTestTank* driver = MakeTank(Away, false, "Ally Tank");
    engine.RunFrames(3);
    ASSERT_TRUE(laser->vfx);
    Ref<GameObject> spark = laser->vfx;
    Press(driver);
    EXPECT_FALSE(laser->vfx);
    EXPECT_FALSE(spark);
    EXPECT_EQ(BeamEnd(laser), Vector2(0, -2)) << "the line is laid back to the bottom orb";
}
}  // namespace
