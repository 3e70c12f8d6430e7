/*
 * Checks the registered laser templates as the game would place them, instead of orbs put together
 * by the fixture. SetUp registers the content first, since Put loads a template by path and places
 * a copy of it. The tests then step the engine and look at the copy's own parts: where its beam
 * ends, what it kills or stops, and which sprites it shows.
 */
#include <string>

#include "content/content.hpp"
#include "content/templates/laser_templates.hpp"
#include "content/templates/tank_effect_templates.hpp"
#include "engine/render/sprite_library.hpp"
#include "game/arena/laser_switch_lamp.hpp"
#include "game/arena/on_off_laser.hpp"
#include "game/arena/temporary_laser_beam.hpp"
#include "game/arena/temporary_laser_orb.hpp"
#include "game/tanks/bullet.hpp"
#include "tests/game/arena/laser_fixture.hpp"

namespace {
class LaserTemplatesTest : public LaserFixture {
protected:
    void SetUp() override {
        LaserFixture::SetUp();
        RegisterContent();
    }
    static GameObject* Put(const std::string& path, Vector2 at) {
        GameObject* source = Resources::LoadTemplate(path);
        // A missing template is reported here with its path but doesn't end the test, so Put hands
        // back null and the caller has to check before using the result.
        EXPECT_NE(source, nullptr) << path;
        return source ? Instantiate(source, {at.x, at.y, 0}, Vector3::zero()) : nullptr;
    }
};

TEST_F(LaserTemplatesTest, EveryOrbPairReachesItsBottomOrbAndNotTheWallBehindIt) {
    float x = 0;
    for (const char* path :
         {"Prefabs/Projectile/Laser", "Prefabs/Projectile/LaserSwitch", "Prefabs/Projectile/LaserOrb"}) {
        // The walls outlive their emitters, so each pass moves 3 units on, to x = 3, 6 and 9,
        // where the 1 wide wall of the last pass can't get in the way.
        x += 3;
        GameObject* emitter = Put(path, {x, 0});
        ASSERT_NE(emitter, nullptr);
        MakeWall({x, -3}, {1, 0.5f}, 8);
        engine.RunFrames(2);
        auto* orb = emitter->GetComponent<LaserOrb>();
        ASSERT_NE(orb, nullptr) << path;
        ASSERT_TRUE(IsLive(orb)) << path;
        Vector2 bot = orb->BotOrb->transform()->position();
        // Comparing with the copy's own children proves that the references point into the copy
        // and not back into the template.
        EXPECT_EQ(orb->TopOrb.get(), emitter->transform()->GetChild(0)->gameObject()) << path;
        EXPECT_EQ(orb->BotOrb.get(), emitter->transform()->GetChild(1)->gameObject()) << path;
        EXPECT_NEAR(BeamEnd(orb).y, bot.y, 0.15f) << path << ": the beam stops at the bottom orb's rim";
        EXPECT_GT(Line(orb)->startWidth, 0.1f) << path << ": drawn wide enough to see";
        Destroy(emitter);
    }
}

// Regression: the pylons were solid on the wall layer but not tagged as walls, so bullets were
// pushed round them instead of stopping.
TEST_F(LaserTemplatesTest, BulletsStopAtAnOrbsPylon) {
    for (const char* path :
         {"Prefabs/Projectile/Laser", "Prefabs/Projectile/LaserSwitch", "Prefabs/Projectile/LaserOrb"}) {
        GameObject* emitter = Put(path, {0, 0});
        ASSERT_NE(emitter, nullptr);
        engine.RunFrames(2);
        Vector3 top = emitter->GetComponent<LaserOrb>()->TopOrb->transform()->position();
        // The shot starts 1.5 to the left of the pylon and level with its centre, so it must end
        // up switched off before reaching top.x; one pushed round the pylon would still be flying.
        GameObject* shot = Put(PlayerBulletPath, {top.x - 1.5f, top.y});
        ASSERT_NE(shot, nullptr);
        shot->GetComponent<Bullet>()->SetTarget({1, 0, 0});
        RunSeconds(1.f);
        EXPECT_FALSE(shot->activeSelf()) << path;
        EXPECT_LT(shot->transform()->position().x, top.x) << path;
        Destroy(emitter);
        Destroy(shot);
        // Lets the destroyed objects leave before the next template is placed on the same spot.
        engine.Step();
    }
}

TEST_F(LaserTemplatesTest, TheLevelFilesLaserKillsThenGoesOffWithAlertOrbs) {
    GameObject* emitter = Put("Prefabs/Projectile/Laser", {0, 0});
    auto* orb = emitter->GetComponent<TemporaryLaserOrb>();
    ASSERT_NE(orb, nullptr);
    LaserTestTank* tank = MakeTank({0, 0}, false, "Ally Tank");
    engine.RunFrames(2);
    EXPECT_FALSE(Alive(tank));
    // The orb is of the timed kind, so by now the beam must be off and the top orb must show its
    // alert sprite.
    RunSeconds(5.1f);
    EXPECT_FALSE(IsLive(orb));
    EXPECT_EQ(orb->TopOrb->GetComponentInChildren<SpriteRenderer>()->sprite, SpriteLibrary::Get("laser_orb_alert"));
}

TEST_F(LaserTemplatesTest, TheSwitchedLaserIsItsOwnSwitchWithALamp) {
    GameObject* emitter = Put("Prefabs/Projectile/LaserSwitch", {0, 0});
    auto* laser = emitter->GetComponent<OnOffLaser>();
    // Level data turns the beam to run beside the switch, not over it.
    laser->TopOrb->transform()->SetPosition({-2, 1, 0});
    laser->BotOrb->transform()->SetPosition({2, 1, 0});
    // The driver has no shield, so a beam left running across the switch at the origin could kill
    // it. With the orbs moved to y = 1 it can press the switch and live.
    LaserTestTank* driver = MakeTank({0, -3}, false, "Ally Tank");
    engine.RunFrames(2);
    auto* lamp = emitter->GetComponent<LaserSwitchLamp>()->lamp.get();
    EXPECT_EQ(lamp->sprite, SpriteLibrary::Get("switch_on"));
    MoveTo(driver, {0, 0});
    engine.RunFrames(2);
    EXPECT_FALSE(laser->IsOn());
    EXPECT_EQ(lamp->sprite, SpriteLibrary::Get("switch_off"));
    EXPECT_TRUE(Alive(driver));
}

TEST_F(LaserTemplatesTest, AShieldOnTheBeamShowsTheSparkTemplate) {
    GameObject* emitter = Put("Prefabs/Projectile/LaserOrb", {0, 0});
    MakeShield({0, 0}, 0.42f);
    engine.RunFrames(3);
    auto* orb = emitter->GetComponent<LaserOrb>();
    ASSERT_TRUE(orb->vfx);
    EXPECT_EQ(orb->vfx->name, "LaserHit(Clone)");
    // The spark's root lies at the shield's centre, turned towards the hit. Its first child is the
    // part that sits out on the rim, here 0.42 above the centre.
    Vector2 sparkAt = orb->vfx->transform()->GetChild(0)->position();
    EXPECT_NEAR(sparkAt.x, 0, 1e-3f);
    EXPECT_NEAR(sparkAt.y, 0.42f, 1e-3f) << "on the shield's rim, where the beam meets it";
}

TEST_F(LaserTemplatesTest, FixedBeamsKillTanksThatEnterAndTheTimedOneSwitchesOff) {
    GameObject* fixed = Put("Prefabs/Projectile/Beam", {0, 0});
    GameObject* timed = Put("Prefabs/Projectile/TimedBeam", {0, 4});
    LaserTestTank* first = MakeTank({0, 2});
    LaserTestTank* second = MakeTank({0, 2.5f});
    // Both tanks spend a step between the beams at y = 0 and y = 4, so the moves that follow are
    // real entries and not tanks that were there from the start.
    engine.Step();
    MoveTo(first, {0, 0});
    MoveTo(second, {0, 4});
    engine.RunFrames(2);
    EXPECT_FALSE(Alive(first));
    EXPECT_FALSE(Alive(second));
    EXPECT_EQ(fixed->name.find("Laser"), std::string::npos) << "the level builder leaves fixed beams alone";
    RunSeconds(5);
    EXPECT_FALSE(timed->GetComponent<TemporaryLaserBeam>()->isActive);
    EXPECT_FALSE(timed->GetComponent<TemporaryLaserBeam>()->LaserBeam->enabled());
}
}  // namespace
