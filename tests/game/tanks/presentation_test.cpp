/*
 * Checks what the player sees around the tanks: health bars, track marks, wall sparks and a button
 * that grows when pressed. Most tests build just the objects they need, run a known number of
 * frames at 60 a second and compare the result with values worked out by hand. One test renders to
 * an offscreen surface and reads pixels back. Animations take time, so values are read either
 * after they have settled or deliberately in the middle.
 */
#include <string>

#include "engine/input/input_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/pixel_image.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/tanks/base_destroyable.hpp"
#include "game/tanks/my_button.hpp"
#include "game/tanks/track_mark_controller.hpp"
#include "game/tanks/track_mark_ring.hpp"
#include "game/tanks/track_mark_system.hpp"
#include "game/tanks/wall_collide.hpp"
#include "game/tanks/world_image.hpp"
#include "tests/game/tanks/tank_fixture.hpp"

namespace {
using tank_fixture::TankFixture;
using tank_fixture::TestTank;

using PresentationTest = TankFixture;

// Builds a bar without a tank. The gradient runs from red when empty to green when full, so the
// fill's colour can be worked out from its amount. Images and gradient are assigned before the
// maximum is set.
HealthBarController* MakeBar(float maximum) {
    auto* bar = GameObject::Create("Bar")->AddComponent<HealthBarController>();
    bar->HealthBar = GameObject::Create("Fill", bar->transform())->AddComponent<Image>();
    bar->WhiteDelayBackground = GameObject::Create("Trail", bar->transform())->AddComponent<Image>();
    bar->gradient = Gradient({{0, Color::red()}, {1, Color::green()}});
    bar->SetMaximumAmount(maximum);
    return bar;
}

TEST_F(PresentationTest, BarAmountIsLimitedToItsRangeAndFillsAccordingly) {
    struct Case {
        float set, stored, fill;
    };
    // Each case gets a fresh bar with a maximum of 100: 120 is cut to 100, -5 is raised to 0, and
    // 25 fills a quarter.
    for (Case c : {Case{120, 100, 1}, Case{-5, 0, 0}, Case{25, 25, 0.25f}}) {
        HealthBarController* bar = MakeBar(100);
        bar->SetAmount(c.set);
        EXPECT_FLOAT_EQ(bar->Amount(), c.stored) << "set " << c.set;
        // Half a second is enough for both the fill and the slower white trail to arrive.
        RunSeconds(0.5f);
        EXPECT_FLOAT_EQ(bar->HealthBar->fillAmount(), c.fill) << "set " << c.set;
        EXPECT_FLOAT_EQ(bar->WhiteDelayBackground->fillAmount(), c.fill) << "set " << c.set;
        // A quarter full gives a quarter of the way from red to green, (0.75, 0.25, 0).
        Color expected = Color::Lerp(Color::red(), Color::green(), c.fill);
        EXPECT_EQ(bar->HealthBar->color, expected) << "set " << c.set;
    }
}

TEST_F(PresentationTest, TheWhiteTrailFollowsEachFillAndReadsTheAmountOfThatMoment) {
    HealthBarController* bar = MakeBar(100);
    bar->SetAmount(100);
    RunSeconds(0.5f);
    bar->SetAmount(50);
    engine.RunFrames(3);
    // The second hit lands three frames after the first, while the first fill is still running.
    bar->SetAmount(30);
    engine.RunFrames(3);
    // The first fill has not finished: the trail still shows the health before the hits.
    EXPECT_FLOAT_EQ(bar->WhiteDelayBackground->fillAmount(), 1);
    EXPECT_LT(bar->HealthBar->fillAmount(), 0.6f);
    RunSeconds(0.5f);
    // Both pictures must end on 30 of 100; neither may stay at the 50 of the first hit.
    EXPECT_FLOAT_EQ(bar->HealthBar->fillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(bar->WhiteDelayBackground->fillAmount(), 0.3f);
}

// The bar sits 0.2 above the centre in world space, so a tank at (2, 1) has it at (2, 1.2). If the
// offset turned with the tank, a quarter turn would put the bar at its side.
TEST_F(PresentationTest, ATurnedTankStillShowsItsBarUprightAboveItsCentre) {
    TestTank* tank = MakeTank<TestTank>("Enemy", {2, 1});
    tank->transform()->SetRotationZ(90);
    // Called directly, so the placement is checked without running a frame.
    tank->HealthBar->UpdateTransform();
    Transform* bar = tank->HealthBar->transform();
    EXPECT_FLOAT_EQ(Mathf::WrapAngle(bar->rotationZ()), 0);
    EXPECT_NEAR(bar->position().x, 2, 1e-5f);
    EXPECT_NEAR(bar->position().y, 1.2f, 1e-5f);
}

TEST_F(PresentationTest, TheBarIsDrawnInTheWorldAboveItsTank) {
    RenderSystem& rs = engine.System<RenderSystem>();
    rs.SetRenderer(SdlRenderer::CreateOffscreen(64, 64));
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    auto* camera = eye->AddComponent<Camera>();
    // The view is two units high on 64 pixels, 32 pixels to a unit. A bar one unit wide centred at
    // (0, 0.5) therefore covers columns 16 to 48 around row 16.
    camera->orthographicSize = 1;
    camera->backgroundColor = Color::black();
    HealthBarController* bar = MakeBar(100);
    auto white = Sprite::Create("white", Texture::FromImage(PixelImage(4, 4, Color::white())));
    for (Image* image : {bar->HealthBar.get(), bar->WhiteDelayBackground.get()}) {
        image->sprite = white;
        image->type = Image::Type::Filled;
        image->fillMethod = FillMethod::Horizontal;
        image->fillOrigin = FillOrigin::Left;
        image->gameObject()->AddComponent<WorldImage>()->size = {1, 0.25f};
    }
    // Both pictures cover the same area, so the trail has to be drawn behind the fill or it would
    // hide it.
    bar->WhiteDelayBackground->gameObject()->GetComponent<WorldImage>()->sortingOrder = -1;
    bar->transform()->SetPosition({0, 0.5f, 0});
    bar->SetAmount(50);
    // Three frames: long enough for the fill to have left the right end, short enough for the
    // trail to be still full.
    RunSeconds(0.05f);
    // Left half green and red mixed by the gradient, right half the white trail still full.
    Color left = rs.renderer()->ReadPixel(20, 16);
    Color right = rs.renderer()->ReadPixel(44, 16);
    EXPECT_GT(left.g, 0.3f);
    EXPECT_LT(left.b, 0.1f);
    EXPECT_GT(right.b, 0.9f);
    // This pixel lies at (0, -0.5), well below the bar, and must show the black background.
    EXPECT_LT(rs.renderer()->ReadPixel(32, 48).r, 0.05f);
}

TEST_F(PresentationTest, TrackMarksComeAtASteadyRateOnlyAboveAMinimumSpeed) {
    // A track is marked once it has gone strictly past 0.064 units: at 0.64 units a second and 60
    // frames a second that is every seventh frame (six frames make exactly 0.064), at 1.28 every fourth.
    GameObject* mark = Templates::Create("Test/Mark");
    struct Case {
        float moveSpeed;
        int marksPerTrackInHalfASecond;
    };
    // Half a second is 30 frames: a mark every seventh frame gives 4, every fourth gives 7.
    // Driving backwards marks like driving forwards.
    for (Case c : {Case{0.64f, 4}, Case{-0.64f, 4}, Case{1.28f, 7}, Case{0.005f, 0}, Case{0, 0}}) {
        GameObject* tank = GameObject::Create("Tank");
        auto* tracks = tank->AddComponent<TrackMarkSystem>();
        tracks->TrackMark = mark;
        tracks->LeftTrackMark = GameObject::Create("L", tank->transform());
        tracks->RightTrackMark = GameObject::Create("R", tank->transform());
        // Only the left track is moved, to x = -0.2, while the right one stays at 0. The count
        // below tells them apart at -0.1.
        tracks->LeftTrackMark->transform()->SetLocalPosition({-0.2f, 0, 0});
        tracks->moveSpeed = c.moveSpeed;
        RunSeconds(0.5f);
        int left = 0, right = 0;
        TrackMarkRing* ring = TrackMarkRing::For(mark);
        for (const TrackMarkRing::Mark& m : ring->Marks()) (m.position.x < -0.1f ? left : right)++;
        EXPECT_EQ(left, c.marksPerTrackInHalfASecond) << "speed " << c.moveSpeed;
        EXPECT_EQ(right, c.marksPerTrackInHalfASecond) << "speed " << c.moveSpeed;
        // The ring belongs to the mark template that all cases share, so it is removed too;
        // otherwise the next case would count these marks as well.
        Destroy(tank);
        Destroy(ring->gameObject());
        engine.Step();
    }
}

TEST_F(PresentationTest, ATrackMarkFadesBelowZeroAndGoesAtHalfASecond) {
    GameObject* mark = GameObject::Create("Mark");
    auto* picture = mark->AddComponent<SpriteRenderer>();
    picture->color = {0.2f, 0.2f, 0.2f, 1};
    auto* fade = mark->AddComponent<TrackMarkController>();
    engine.Step();
    // Alpha starts from 0.7, whatever the picture had, and loses 3 a second, 0.05 a frame, so one
    // frame leaves 0.65.
    EXPECT_NEAR(fade->alpha, 0.7f - 3.f / 60, 1e-4f);
    struct Case {
        int frame;
        float alpha;
    };
    // Frame 6 gives 0.7 - 0.3 = 0.4, frame 14 reaches 0 and frame 24 gives -0.5, as the value is
    // not held at zero. The frames count from the start of the engine, so the cases must stay in
    // rising order.
    for (Case c : {Case{6, 0.4f}, Case{14, 0.0f}, Case{24, -0.5f}}) {
        engine.RunFrames(c.frame - Time::frameCount);
        EXPECT_NEAR(picture->color.a, c.alpha, 1e-3f) << "frame " << c.frame;
        EXPECT_FLOAT_EQ(picture->color.r, 0.2f);
    }
    EXPECT_NE(FindActive("Mark"), nullptr);
    // Moves on to frame 31, just past the 30 frames that make half a second.
    engine.RunFrames(7);
    EXPECT_EQ(FindActive("Mark"), nullptr);
}

TEST_F(PresentationTest, SparksShowAtTheWallOnlyWhileThePlayerSteersAgainstIt) {
    PlayerTank* tank = MakePlayer({0, 0});
    GameObject* sensor = GameObject::Create("Sensor", tank->transform());
    auto* ring = sensor->AddComponent<CircleCollider2D>();
    ring->SetRadius(0.5f);
    ring->SetIsTrigger(true);
    auto* sparks = sensor->AddComponent<WallCollide>();
    sparks->StarPS = GameObject::Create("Sparks");
    sparks->StarPS->SetActive(false);
    // The wall's near face is at x = 0.45, inside the sensor's radius of 0.5 but out of reach of
    // the tank's own 0.3. The sensor overlaps it from the start, so the first check shows that
    // touching alone makes no sparks.
    Wall({0.6f, 0}, {0.3f, 4});
    InputSystem& input = Engine::Current().System<InputSystem>();

    engine.RunFrames(3);
    EXPECT_FALSE(sparks->StarPS->activeSelf());

    input.InjectKey(KeyCode::W, true);
    engine.RunFrames(3);
    ASSERT_TRUE(sparks->StarPS->activeSelf());
    Vector3 at = sparks->StarPS->transform()->position();
    // The sparks sit on the wall's near face, level with the tank, and not at the sensor's centre.
    EXPECT_NEAR(at.x, 0.45f, 1e-3f);
    EXPECT_NEAR(at.y, tank->transform()->position().y, 0.05f);

    input.InjectKey(KeyCode::W, false);
    input.InjectKey(KeyCode::A, true);
    // At a speed of 2 the tank moves about one unit left, which takes the sensor clear of the
    // wall.
    RunSeconds(0.5f);
    EXPECT_FALSE(sparks->StarPS->activeSelf());
}

TEST_F(PresentationTest, ADestroyableRemovesItsObject) {
    GameObject* crate = GameObject::Create("Crate");
    IDestroyable* removable = crate->AddComponent<BaseDestroyable>();
    removable->Destroy();
    engine.Step();
    EXPECT_EQ(FindActive("Crate"), nullptr);
}

// The growth is relative to the button's own scale: 2 * 1.2 = 2.4, and releasing brings back 2.
// With the time scale at 0 it can only move if it does not depend on scaled game time.
TEST_F(PresentationTest, AButtonGrowsWhilePressedEvenWhenTheGameIsPaused) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* g = CreateUIObject("Button", canvas->transform());
    g->transform()->SetLocalScale({2, 2, 1});
    auto* button = g->AddComponent<MyButton>();
    Time::timeScale = 0;
    button->OnPointerDown(PointerEventData{});
    RunSeconds(0.3f);
    EXPECT_NEAR(g->transform()->localScale().x, 2.4f, 1e-4f);
    EXPECT_NEAR(g->transform()->localScale().y, 2.4f, 1e-4f);
    button->OnPointerUp(PointerEventData{});
    RunSeconds(0.3f);
    EXPECT_NEAR(g->transform()->localScale().x, 2, 1e-4f);
    EXPECT_TRUE(button->rect);
}
}  // namespace
