/*
 * Steps an engine frame by frame and checks where an orb's beam ends, what it harms and how wide
 * its line is drawn. The geometry tests place an orb pair with something in or beside its path,
 * run some frames, then read the beam end, the tank, the sounds played and the spark held in vfx.
 * The timing tests use WidthSpy, which notes each width before passing it on, so the warm-up and
 * the flicker can be replayed from its list.
 */
#include <algorithm>
#include <vector>

#include "tests/game/arena/laser_fixture.hpp"

namespace {
using ESound = SoundManager::ESound;

// Records every width the orb asks for, with the game time it asked at.
class WidthSpy : public LaserOrb {
public:
    struct Call {
        float time;
        float width;
    };
    std::vector<Call> calls;

protected:
    void LineSetWidth(float f) override {
        calls.push_back({Time::time, f});
        LaserOrb::LineSetWidth(f);
    }
};

class LaserOrbTest : public LaserFixture {};

TEST_F(LaserOrbTest, ALiveBeamKillsATankOnTheFirstFrameItReachesIt) {
    LaserOrb* orb = Place(MakeOrb<LaserOrb>({1, 2}, {1, -2}));
    LaserTestTank* tank = MakeTank({3, 0});
    engine.RunFrames(5);
    EXPECT_TRUE(IsLive(orb));
    EXPECT_EQ(BeamEnd(orb), Vector2(1, -2)) << "nothing in the way: the beam reaches the bottom orb";
    EXPECT_TRUE(Alive(tank));

    MoveTo(tank, {1, 0});
    engine.Step();
    EXPECT_FALSE(Alive(tank));
    EXPECT_FLOAT_EQ(tank->Health(), 0.f) << "its whole health was taken";
    EXPECT_EQ(Played(ESound::HitLaser), 1);
    // The beam comes down from y = 2 onto a tank centred on y = 0, so it stops at the tank's upper
    // edge. Killing the tank doesn't lengthen the beam within the same frame.
    EXPECT_NEAR(BeamEnd(orb).y, TankRadius, 1e-3f) << "that frame the beam ended at the tank";

    engine.Step();
    EXPECT_EQ(BeamEnd(orb), Vector2(1, -2)) << "the dead tank left physics";
}

TEST_F(LaserOrbTest, AShieldedTankInTheBeamIsHitEveryFrameAndLivesOn) {
    LaserOrb* orb = Place(MakeOrb<LaserOrb>({0, 2}, {0, -2}));
    LaserTestTank* tank = MakeTank({0, -1}, true);
    engine.RunFrames(10);
    EXPECT_TRUE(Alive(tank));
    EXPECT_FLOAT_EQ(tank->Health(), TankHealth);
    // Ten frames give ten hits, so there is no cooldown and the very first frame already counts.
    EXPECT_EQ(Played(ESound::HitLaser), 10) << "every live frame, sound included";
    EXPECT_NEAR(BeamEnd(orb).y, -1 + TankRadius, 1e-3f);
    EXPECT_FALSE(orb->vfx) << "a tank is no shield: no spark";
}

TEST_F(LaserOrbTest, AShieldStopsTheBeamAtItsEdgeWithASparkFacingTheHit) {
    LaserOrb* orb = Place(MakeOrb<LaserOrb>({-3, 0}, {3, 0}));
    LaserTestTank* tank = MakeTank({1, 0});
    GameObject* shield = MakeShield({1, 0});
    engine.RunFrames(3);
    EXPECT_TRUE(Alive(tank)) << "the shield's collider was hit first";
    EXPECT_EQ(Played(ESound::HitLaser), 0);
    EXPECT_NEAR(BeamEnd(orb).x, 0.5f, 1e-3f);
    ASSERT_TRUE(orb->vfx);
    // The spark sits at the shield's centre and its rotation tells the side that was hit: from (1,
    // 0) to (0.5, 0) is (-0.5, 0), which normalizes to (-1, 0).
    EXPECT_EQ(orb->vfx->transform()->position(), shield->transform()->position());
    Vector3 up = orb->vfx->transform()->up();
    EXPECT_NEAR(up.x, -1, 1e-4f) << "its up axis points from the shield's centre to the hit point";
    EXPECT_NEAR(up.y, 0, 1e-4f);
    EXPECT_EQ(orb->vfx->GetComponent<Animator>()->currentClip(), "Spark") << "the \"Hit\" trigger was set";

    // Keeps its own reference, because the orb clears vfx once the shield is gone and the old
    // spark must still be checked afterwards.
    Ref<GameObject> sparkShown = orb->vfx;
    shield->SetActive(false);
    engine.Step();
    EXPECT_FALSE(Alive(tank)) << "without the shield the beam reaches the tank";
    EXPECT_FALSE(orb->vfx);
    engine.Step();
    EXPECT_FALSE(sparkShown) << "the spark was destroyed";
}

TEST_F(LaserOrbTest, TheBeamEndsAtTheFirstColliderOnItsLayersAndTheObstacleFollowsIt) {
    // Side by side: each orb's ray seeing only layer 0 meets one wall between its orbs.
    struct Case {
        const char* what;
        float x;
        int wallLayer;
        float endY;
    };
    // The wall is 0.4 high and centred on y = 0, so its upper edge is at 0.2. On layer 9 it is
    // outside the ray's mask and the beam runs on to y = -2.
    const Case cases[] = {{"a wall on a seen layer", 0, 0, 0.2f}, {"a wall on a layer the ray ignores", 4, 9, -2}};
    std::vector<LaserOrb*> orbs;
    for (const Case& c : cases) {
        LaserOrb* orb = MakeOrb<LaserOrb>({c.x, 2}, {c.x, -2});
        orb->layer = 1u << 0;
        orbs.push_back(Place(orb));
        MakeWall({c.x, 0}, {2, 0.4f}, c.wallLayer);
    }
    engine.RunFrames(2);
    for (size_t i = 0; i < orbs.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_NEAR(BeamEnd(orbs[i]).x, c.x, 1e-4f) << c.what;
        EXPECT_NEAR(BeamEnd(orbs[i]).y, c.endY, 1e-4f) << c.what;
        Transform* block = orbs[i]->obstacle->transform();
        // An end at 0.2 gives length 1.8 and a middle at 2 - 0.9 = 1.1; an end at -2 gives 4 and
        // 0.
        float length = 2 - c.endY;
        EXPECT_NEAR(block->position().y, 2 - length / 2, 1e-4f) << c.what << ": midway along the beam";
        EXPECT_NEAR(block->localScale().y, length / LaserOrb::ObstacleLength, 1e-3f) << c.what;
        EXPECT_EQ(block->localScale().x, 1.f) << c.what;
        EXPECT_NEAR(block->up().y, -1, 1e-4f) << c.what << ": its up axis runs along the beam";
    }
}

TEST_F(LaserOrbTest, AHitExactlyAtTheOriginIsLaidOutAsNoHitButStillCounts) {
    // The top edge of each box lies on y = 0, straight below the top orb.
    LaserOrb* orb = Place(MakeOrb<LaserOrb>({0, 2}, {0, -2}));
    GameObject* shieldBox = GameObject::Create("Shield");
    shieldBox->tag = "Shield";
    // Half the height of 0.5 above -0.25 is 0, so the ray hits at exactly (0, 0), the point the
    // layout takes for no hit.
    shieldBox->transform()->SetPosition({0, -0.25f, 0});
    shieldBox->AddComponent<BoxCollider2D>()->SetSize({1, 0.5f});
    engine.RunFrames(2);
    EXPECT_EQ(BeamEnd(orb), Vector2(0, -2)) << "the line runs to the bottom orb";
    EXPECT_NEAR(orb->obstacle->transform()->localScale().y, 4 / LaserOrb::ObstacleLength, 1e-3f);
    EXPECT_TRUE(orb->vfx) << "the shield hit there still sparks";

    shieldBox->SetActive(false);
    GameObject* tankBox = GameObject::Create("Enemy Tank");
    tankBox->tag = "Enemy Tank";
    // The object stays off while it is built, so the tank comes to life with its stats and health
    // already filled in.
    tankBox->SetActive(false);
    tankBox->transform()->SetPosition({0, -0.25f, 0});
    tankBox->AddComponent<BoxCollider2D>()->SetSize({1, 0.5f});
    LaserTestTank* tank = tankBox->AddComponent<LaserTestTank>();
    tank->data = {TankStats{}};
    tank->data[0].health = TankHealth;
    tankBox->SetActive(true);
    engine.Step();
    EXPECT_FALSE(Alive(tank)) << "the tank hit there still dies";
    EXPECT_FALSE(orb->vfx);
}

TEST_F(LaserOrbTest, TheWarmUpIsAHarmlessWarningLineAPauseAndFlashesThenTheLiveBeam) {
    auto* orb = Place(MakeOrb<WidthSpy>({0, 2}, {0, -2}, false));
    LaserTestTank* tank = MakeTank({0, 0});
    RunSeconds(2.5f);
    EXPECT_TRUE(Alive(tank)) << "the warm-up harms nothing";
    EXPECT_FALSE(IsLive(orb));
    EXPECT_EQ(BeamEnd(orb), Vector2(0, -2)) << "the warning line runs between the orbs, through the tank";
    RunSeconds(0.5f);
    EXPECT_FALSE(Alive(tank));

    // Start: width 0 twice (the orb, then the warm-up), then the warning line.
    const auto& calls = orb->calls;
    // Two zeros, 31 warning steps, one pause, 16 flashes of two calls each and the closing full
    // width: 67 calls.
    ASSERT_GT(calls.size(), 2u + 31 + 1 + 32 + 1);
    size_t at = 2;
    // The line grows by 0.005 a step: step 4 is 0.02 wide, step 10 reaches the cap of 0.05 and the
    // rest hold it.
    for (int step = 0; step < 31; ++step, ++at)
        EXPECT_NEAR(calls[at].width, std::min(0.005f * step, 0.05f), 1e-6f) << "warning step " << step;
    EXPECT_EQ(calls[at].width, 0.f) << "the pause";
    const float pauseStart = calls[at].time;
    ++at;
    // The pause and flash 0 both ask for width 0, so the time between them is what marks the
    // pause.
    EXPECT_NEAR(calls[at].time - pauseStart, 1.2f, 1.f / 60) << "the pause lasts 1.2 s";
    // A flash is one call on and one call off, hence the stride of two; flash 5 is 0.05 wide and
    // flash 15, the last, 0.15.
    for (int flash = 0; flash < 16; ++flash, at += 2) {
        EXPECT_NEAR(calls[at].width, 0.01f * flash, 1e-5f) << "flash " << flash;
        EXPECT_EQ(calls[at + 1].width, 0.f) << "flash " << flash;
    }
    EXPECT_FLOAT_EQ(calls[at].width, LaserOrb::BeamWidth) << "the warm-up ends at full width";
    EXPECT_EQ(calls[at + 1].width, 0.f) << "going live clears the line first";
    EXPECT_FLOAT_EQ(calls[at + 2].width, LaserOrb::BeamWidth);
    EXPECT_FLOAT_EQ(calls[at + 3].width, LaserOrb::FlickerWidth) << "then the flicker";
}

TEST_F(LaserOrbTest, TheLiveBeamFlickersBetweenTwoWidthsEveryFiftiethOfASecond) {
    auto* orb = Place(MakeOrb<WidthSpy>({0, 2}, {0, -2}));
    RunSeconds(1);
    std::vector<float> widths;
    for (auto it = orb->calls.end() - 6; it != orb->calls.end(); ++it) widths.push_back(it->width);
    for (size_t i = 0; i + 1 < widths.size(); ++i) {
        EXPECT_NE(widths[i], widths[i + 1]);
        EXPECT_TRUE(widths[i] == LaserOrb::BeamWidth || widths[i] == LaserOrb::FlickerWidth) << widths[i];
    }
    const auto& last = orb->calls.back();
    // One frame of 1/60 s is about 0.0167 s, short of 0.02, so the wait ends on the second frame,
    // after about 0.033 s.
    EXPECT_NEAR(last.time - orb->calls[orb->calls.size() - 2].time, 2.f / 60, 1e-4f) << "0.02 s waits last two frames";
}

TEST_F(LaserOrbTest, AnOrbWithoutItsPartsSaysSoAndStaysOff) {
    GameObject* root = GameObject::Create("Bare Laser");
    root->AddComponent<LaserOrb>();
    // The capture starts after the component is added and still sees the message, so it is logged
    // when the orb first runs. One message in three frames shows that it isn't repeated.
    LogCapture log;
    engine.RunFrames(3);
    EXPECT_EQ(log.Count("Laser Bare Laser has no top orb, bottom orb or beam line: it stays off"), 1);
}
}  // namespace
