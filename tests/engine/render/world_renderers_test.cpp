/*
 * Draws sprites, lines and particles into the fixture's small off-screen frame and reads pixels
 * back to see where they landed. World y points up and pixel y points down, so world point (x, y)
 * lands at pixel (32 + 32x, 32 - 32y). Each change to an object is followed by a Step or RunFrames
 * before pixels are read. The particle tests also compare live counts after set numbers of frames,
 * which fit a rate of 60 frames a second.
 */
#include "engine/core/random.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "tests/engine/render/world_fixture.hpp"

namespace {
using SpriteRendererTest = WorldFixture;

TEST_F(SpriteRendererTest, RotationIsCounterClockwiseInTheWorld) {
    // A bar 24 × 4 pixels whose pivot is its left end; turned 90 degrees it points up.
    GameObject* g = GameObject::Create("bar");
    g->AddComponent<SpriteRenderer>(Solid(Color::white(), 24, 4, {0, 0.5f}));
    g->transform()->SetEulerAngles({0, 0, 90});
    engine.Step();
    // Turned, the bar covers about x 30..34 and y 8..32; unturned it would cover x 32..56. The
    // probe at y 50 would light up if the turn went clockwise.
    ExpectColor(Pixel(32, 14), Color::white(), "above the pivot");
    ExpectColor(Pixel(50, 32), Color::black(), "where it pointed unturned");
    ExpectColor(Pixel(32, 50), Color::black(), "below the pivot");
}

TEST_F(SpriteRendererTest, PivotScaleAndMirroringPlaceThePicture) {
    // Pivot at the bottom-left: the picture grows up and right from the position.
    SpriteRenderer* r = AddSprite("corner", Color::white());
    r->sprite = Solid(Color::white(), 8, 8, {0, 0});
    r->transform()->SetLocalScale({2, 1, 1});
    engine.Step();
    // 8 pixels doubled to 16 cover x 32..48, so x 44 is lit only because of the scale; unscaled,
    // the picture would end at 40.
    ExpectColor(Pixel(44, 28), Color::white(), "scaled twice as wide, right of the position");
    ExpectColor(Pixel(30, 28), Color::black(), "nothing left of the position");
    r->transform()->SetLocalScale({-2, 1, 1});
    engine.Step();
    ExpectColor(Pixel(20, 28), Color::white(), "a negative scale mirrors about the pivot");
    ExpectColor(Pixel(44, 28), Color::black(), "right side now empty");
    // The scale is still -2 here. The flip also turns about the pivot, so the two mirrorings
    // cancel and the picture returns to x 32..48.
    r->flipX = true;
    engine.Step();
    ExpectColor(Pixel(44, 28), Color::white(), "flipX undoes the mirror");
}

TEST_F(SpriteRendererTest, ColourTintsAndFadesThePicture) {
    SpriteRenderer* r = AddSprite("tinted", Color::white());
    r->color = Color{1, 1, 0, 0.5f};
    engine.Step();
    ExpectColor(Pixel(32, 32), Color{0.5f, 0.5f, 0}, "half transparent yellow over black");
    r->sprite = nullptr;
    engine.Step();
    ExpectColor(Pixel(32, 32), Color::black(), "no sprite, nothing drawn");
}

TEST_F(SpriteRendererTest, SlicedModeKeepsTheBorderAtItsWorldSize) {
    // 12 × 12 pixels with a 4-pixel red frame around green; stretched 4 times wide.
    PixelImage img(12, 12, Color::red());
    for (int y = 4; y < 8; ++y)
        for (int x = 4; x < 8; ++x) img.Set(x, y, Color::green());
    GameObject* g = GameObject::Create("wall");
    auto* r = g->AddComponent<SpriteRenderer>(
        Sprite::Create("frame", Texture::FromImage(img), {0.5f, 0.5f}, 32, {4, 4, 4, 4}));
    g->transform()->SetLocalScale({4, 1, 1});
    r->drawMode = SpriteDrawMode::Sliced;
    engine.Step();
    // 12 pixels stretched 4 times are 48 wide, so the picture covers x 8..56. The kept borders are
    // 8..12 and 52..56, while a plain stretch would widen the left one to 16 pixels, 8..24, and
    // cover x 16 with red.
    ExpectColor(Pixel(10, 32), Color::red(), "left border, 4 pixels wide");
    ExpectColor(Pixel(16, 32), Color::green(), "a plain stretch would still be red here");
    ExpectColor(Pixel(54, 32), Color::red(), "right border");
    // The size includes the object's scale: 12 / 32 = 0.375 units, times 4 in width.
    EXPECT_EQ(r->size(), Vector2(1.5f, 0.375f));
}

using LineRendererTest = WorldFixture;

TEST_F(LineRendererTest, DrawsWorldPointsWithWorldWidths) {
    auto* line = GameObject::Create("beam")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {-0.75f, 0, 0});
    line->SetPosition(1, {0.75f, 0, 0});
    // Index 5 is past the two points: the write neither grows the line nor fails, and reading it
    // back gives a zero vector.
    line->SetPosition(5, {9, 9, 0});
    line->SetWidth(0.25f);
    line->startColor = line->endColor = Color::red();
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(5), Vector3{});
    engine.Step();
    // The beam runs from x 8 to 56. Its width of 0.25 units is 8 pixels, so it covers y 28..36.
    ExpectColor(Pixel(32, 32), Color::red(), "on the beam");
    ExpectColor(Pixel(32, 29), Color::red(), "within 4 pixels of its middle");
    ExpectColor(Pixel(32, 38), Color::black(), "beyond its width");
    ExpectColor(Pixel(4, 32), Color::black(), "beyond its end");
    line->SetWidth(0);
    engine.Step();
    ExpectColor(Pixel(32, 32), Color::black(), "zero width hides it");
}

TEST_F(LineRendererTest, LocalPointsFollowTheObjectAndWidthsTaper) {
    GameObject* g = GameObject::Create("local");
    auto* line = g->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->SetPositions({{0, -0.75f, 0}, {0, 0.75f, 0}});
    line->startWidth = 0.5f;
    line->endWidth = 0;
    g->transform()->SetPosition({0.5f, 0, 0});
    engine.Step();
    // The line stands at x 48, from y 56 at its start to y 8 at its end, tapering from 16 pixels
    // to none. At y 50 it is 14 wide and reaches x 55; at y 14 it is 2 wide and reaches only 49,
    // where an even width would still cover x 54.
    ExpectColor(Pixel(52, 50), Color::white(), "wide near the start, half a unit right");
    ExpectColor(Pixel(54, 14), Color::black(), "narrow near the end");
}

class ParticleTest : public WorldFixture {
protected:
    // Gives an idle, empty effect with no emission, so each test turns on just what it measures.
    // The component is added before playOnAwake is switched off, so Stop and Clear undo whatever
    // adding it may have started.
    ParticleSystem* MakeEffect(bool active = true) {
        GameObject* g = GameObject::Create("fx");
        g->SetActive(active);
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->startLifetime = 0.5f;
        ps->duration = 1;
        ps->emissionRate = 0;
        ps->Stop();
        ps->Clear();
        return ps;
    }
};

TEST_F(ParticleTest, PlayFiresTheBurstAndEndsAfterTheLastParticle) {
    ParticleSystem* ps = MakeEffect();
    ps->burstCount = 12;
    ps->duration = 0.2f;
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 12);
    EXPECT_TRUE(ps->isPlaying());
    // At 60 frames a second, 20 frames are 0.33 s: past the 0.2 s duration but within the 0.5 s
    // lifetime, so the effect still counts as playing. After 32 frames, 0.53 s, the burst has died
    // too.
    engine.RunFrames(20);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    engine.RunFrames(12);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, EmissionRateSpreadsParticlesOverTheDurationAndLoopsRepeat) {
    ParticleSystem* ps = MakeEffect();
    ps->emissionRate = 30;
    ps->startLifetime = 10;
    ps->Play();
    engine.RunFrames(90);
    // 30 a second for a duration of 1 s makes 30, and the other half second adds none. The
    // lifetime of 10 s keeps early particles from expiring and lowering the count.
    EXPECT_EQ(ps->particleCount(), 30);
    ParticleSystem* looping = MakeEffect();
    looping->loop = true;
    looping->burstCount = 5;
    looping->startLifetime = 10;
    looping->Play();
    engine.RunFrames(150);
    // 150 frames are 2.5 s at 60 frames a second, so bursts of 5 fire at 0, 1 and 2 s.
    EXPECT_EQ(looping->particleCount(), 15);
    EXPECT_TRUE(looping->isPlaying());
}

TEST_F(ParticleTest, StopEndsEmissionButParticlesLiveOut) {
    ParticleSystem* ps = MakeEffect();
    ps->emissionRate = 60;
    ps->Play();
    engine.RunFrames(10);
    int alive = ps->particleCount();
    ps->Stop();
    // Unlike an effect that runs out by itself, a stopped one reports not playing at once, even
    // while its particles are still alive.
    EXPECT_FALSE(ps->isPlaying());
    engine.Step();
    EXPECT_EQ(ps->particleCount(), alive);
    engine.RunFrames(40);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, ActivatingAPlayOnAwakeEffectPlaysItAndDeactivatingClearsIt) {
    ParticleSystem* ps = MakeEffect(false);
    ps->playOnAwake = true;
    ps->burstCount = 8;
    ps->startSize = 0.5f;
    ps->startSpeed = 0;
    engine.Step();
    EXPECT_EQ(ps->particleCount(), 0);
    // The burst fires inside SetActive, before another Step. With no speed, all 8 particles stay
    // at the centre pixel read below.
    ps->gameObject()->SetActive(true);
    EXPECT_EQ(ps->particleCount(), 8);
    engine.Step();
    EXPECT_GT(Pixel(32, 32).r, 0.3f);
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, ZeroStartSizeDrawsNothingAndTheGameRandomSequenceIsUntouched) {
    Random::InitState(7);
    // Records what the seed yields, then seeds again. If creating or running the effect drew from
    // Random, the values compared at the end would be shifted.
    float expected[3] = {Random::value(), Random::value(), Random::value()};
    Random::InitState(7);
    ParticleSystem* ps = MakeEffect();
    ps->burstCount = 50;
    ps->startSize = 0;
    ps->Play();
    engine.RunFrames(3);
    ExpectColor(Pixel(32, 32), Color::black(), "invisible particles");
    for (float e : expected) EXPECT_EQ(Random::value(), e);
}

TEST_F(ParticleTest, WorldSpaceParticlesStayBehindAMovingEmitter) {
    ParticleSystem* world = MakeEffect();
    ParticleSystem* local = MakeEffect();
    for (ParticleSystem* ps : {world, local}) {
        ps->startSpeed = 0;
        ps->startSize = 0.3f;
        ps->startLifetime = 5;
        // Equal start and end colours keep the particle from changing colour as it ages, so the
        // pixel check doesn't depend on its age.
        ps->endColor = ps->startColor;
        ps->burstCount = 1;
        ps->sprite = Solid(Color::white());
    }
    local->worldSpace = false;
    local->startColor = local->endColor = Color::red();
    // Play emits the burst at once, so both particles are born at the origin before the emitters
    // move. The local one then follows to 32 - 0.6 × 32, about pixel 13.
    world->Play();
    local->Play();
    world->transform()->SetPosition({0.6f, 0, 0});
    local->transform()->SetPosition({-0.6f, 0, 0});
    engine.Step();
    ExpectColor(Pixel(32, 32), Color::white(), "the world-space particle stayed at the origin");
    ExpectColor(Pixel(13, 32), Color::red(), "the local particle moved with its emitter");
}
}  // namespace
