/*
 * Lays track marks in rings and checks how they look, how long they last and which ring a template
 * gets. TrackMarkRing::For gives the ring for a template, Lay adds a mark to it, and Marks lists
 * the live ones from oldest to newest. Time passes by running frames on the fixture's engine, and
 * a mark lives for 30 of them, half a second.
 */
#include <gtest/gtest.h>

#include "engine/core/core.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/pixel_image.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/tanks/track_mark_ring.hpp"
#include "game/tanks/track_mark_system.hpp"

namespace {

class TrackMarkRingTest : public ::testing::Test {
protected:
    // A mark template drawn as a white square of 0.5 units, tinted grey at alpha 0.7.
    GameObject* MarkTemplate(const char* path = "Test/Mark") {
        GameObject* mark = Templates::Create(path);
        // 4 pixels at 8 pixels per unit make the square 0.5 units wide.
        auto white = Sprite::Create("white", Texture::FromImage(PixelImage(4, 4, Color::white())), {0.5f, 0.5f}, 8);
        mark->AddComponent<SpriteRenderer>(white, -50)->color = {0.5f, 0.5f, 0.5f, 0.7f};
        return mark;
    }

    Engine engine;
};

TEST_F(TrackMarkRingTest, AMarkIsDrawnWithItsTemplatesLookAndFadesOut) {
    RenderSystem& rs = engine.System<RenderSystem>();
    // An orthographic size of 1 shows 2 units over 32 pixels, so 16 pixels make a unit. The mark
    // at x = 0.5 is centred on pixel 16 + 8 = 24, and pixel 8, at x = -0.5, shows bare background.
    rs.SetRenderer(SdlRenderer::CreateOffscreen(32, 32));
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographicSize = 1;
    camera->backgroundColor = Color::black();
    TrackMarkRing* ring = TrackMarkRing::For(MarkTemplate());
    EXPECT_EQ(ring->sortingOrder, -50);
    ring->Lay({0.5f, 0, 0}, 0);
    // The mark's grey over black, by its alpha: 0.7 when laid, falling by 0.05 a frame, then gone.
    struct Case {
        int frame;
        float alpha;
    };
    for (Case c : {Case{1, 0.65f}, Case{6, 0.4f}, Case{14, 0.0f}}) {
        // Case frames are absolute, so only the difference is run: 1, then 5, then 8. The cases
        // must therefore stay in rising order. At frame 6 the alpha is 0.7 - 6 * 0.05 = 0.4.
        engine.RunFrames(c.frame - Time::frameCount);
        EXPECT_NEAR(rs.renderer()->ReadPixel(24, 16).r, 0.5f * c.alpha, 0.02f) << "frame " << c.frame;
        EXPECT_LT(rs.renderer()->ReadPixel(8, 16).r, 0.02f);
    }
}

TEST_F(TrackMarkRingTest, MarksLastHalfASecondAndAFullRingDropsTheOldest) {
    TrackMarkRing* ring = TrackMarkRing::For(MarkTemplate());
    // The <= lays one mark more than the ring holds, which pushes out the mark at x = 0 and leaves
    // 1 up to Capacity.
    for (size_t i = 0; i <= TrackMarkRing::Capacity; ++i) ring->Lay({static_cast<float>(i), 0, 0}, 90);
    std::vector<TrackMarkRing::Mark> marks = ring->Marks();
    ASSERT_EQ(marks.size(), TrackMarkRing::Capacity);
    EXPECT_FLOAT_EQ(marks.front().position.x, 1);
    EXPECT_FLOAT_EQ(marks.back().position.x, static_cast<float>(TrackMarkRing::Capacity));
    EXPECT_FLOAT_EQ(marks.back().rotationZ, 90);
    engine.RunFrames(29);
    // One frame before the old marks expire, a new one takes the place of the oldest, so the count
    // does not change. After the 30th frame only this newer mark is left.
    ring->Lay({-1, 0, 0}, 0);
    EXPECT_EQ(ring->Marks().size(), TrackMarkRing::Capacity);
    engine.RunFrames(1);
    ASSERT_EQ(ring->Marks().size(), 1u);
    EXPECT_FLOAT_EQ(ring->Marks().front().position.x, -1);
}

TEST_F(TrackMarkRingTest, MarksKeepStillWhilePausedAndOutliveTheirTank) {
    GameObject* mark = MarkTemplate();
    GameObject* tank = GameObject::Create("Tank");
    auto* tracks = tank->AddComponent<TrackMarkSystem>();
    tracks->TrackMark = mark;
    tracks->LeftTrackMark = GameObject::Create("L", tank->transform());
    tracks->RightTrackMark = GameObject::Create("R", tank->transform());
    tracks->moveSpeed = 1.28f;
    engine.RunFrames(4);
    TrackMarkRing* ring = TrackMarkRing::For(mark);
    ASSERT_EQ(ring->Marks().size(), 2u);
    Time::timeScale = 0;
    // 60 frames are twice a mark's life, so the marks would be gone if paused frames counted.
    engine.RunFrames(60);
    EXPECT_EQ(ring->Marks().size(), 2u);
    Time::timeScale = 1;
    Destroy(tank);
    // The tank is gone and lays nothing new. The two marks are still there after 20 running
    // frames, and 10 more take them past their 30.
    engine.RunFrames(20);
    EXPECT_EQ(ring->Marks().size(), 2u);
    engine.RunFrames(10);
    EXPECT_TRUE(ring->Marks().empty());
}

TEST_F(TrackMarkRingTest, EachTemplateAndSceneHasARingOfItsOwn) {
    GameObject* first = MarkTemplate("Test/First");
    GameObject* second = MarkTemplate("Test/Second");
    TrackMarkRing* ring = TrackMarkRing::For(first);
    EXPECT_EQ(TrackMarkRing::For(first), ring);
    EXPECT_NE(TrackMarkRing::For(second), ring);
    // No frame runs between this and the next For, so a destroyed ring must be given up at once
    // and not handed out again.
    Destroy(ring->gameObject());
    EXPECT_NE(TrackMarkRing::For(first), ring);
}

}  // namespace
