// The player's health at a glance: a bar in the top corner of the screen that follows the bar over
// the player's tank, placed clear of the level caption, the counter and the top buttons on every
// screen shape.
#include <algorithm>

#include "engine/render/render_system.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/match/match_runner.hpp"
#include "game/tanks/health_bar_controller.hpp"
#include "game/tanks/player_controller.hpp"
#include "game/tanks/player_health_hud.hpp"
#include "tests/game/levels/shipped_game_fixture.hpp"

namespace {
using HealthHudTest = ShippedGameTest;

// A missing object is reported with EXPECT because the ASSERT macros cannot be used in a function
// that returns a value. The empty rectangle then lets the calling test run on with the failure
// already recorded.
Rect ScreenRectOf(const char* name) {
    GameObject* object = GameObject::Find(name);
    EXPECT_TRUE(object) << name;
    return object ? object->GetComponent<RectTransform>()->WorldRect() : Rect{};
}

// The part of a label's box that its text covers, for text aligned to the box's upper left or right.
Rect TextRectOf(const char* name, Renderer& renderer) {
    auto* label = GameObject::Find(name)->GetComponent<Text>();
    const Rect box = label->GetComponent<RectTransform>()->WorldRect();
    TextStyle style;
    style.bold = label->bold;
    // The font size is in canvas units while the box is in screen pixels, so it is scaled before
    // measuring: size 20 at a scale factor of 0.5 is measured as 10.
    style.size = label->fontSize * label->GetComponentInParent<Canvas>()->scaleFactor();
    const Vector2 size = renderer.MeasureText(label->text, style);
    const bool right = label->alignment == TextAnchor::UpperRight;
    // Right-aligned text ends at the box's right edge, so a text 120 wide in a box ending at 700
    // starts at 580. Other text starts at the box's left edge.
    return {right ? box.xMax() - size.x : box.x, box.y, size.x, size.y};
}

// The comparisons are strict, so rectangles that merely share an edge, such as 0 to 10 and 10 to
// 20, do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

TEST_F(HealthHudTest, TheBarSitsClearOfTheCaptionCounterAndButtonsOnEveryScreenShape) {
    ASSERT_TRUE(StartDataLevel(31));
    struct Screen {
        int width, height;
    };
    // The match keeps running while the renderer is swapped, so the layout has to follow each new
    // size within the two frames below.
    for (Screen screen : {Screen{1280, 720}, Screen{800, 360}, Screen{960, 720}, Screen{720, 1280}, Screen{360, 800}}) {
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
        RenderSystem& rs = engine.System<RenderSystem>();
        rs.SetRenderer(SdlRenderer::CreateOffscreen(screen.width, screen.height));
        Frames(2);
        const Rect bar = ScreenRectOf("Health HUD");
        EXPECT_GE(bar.x, 0);
        EXPECT_GE(bar.y, 0);
        // The limit follows the shorter side: 43.2 pixels at 720 and 21.6 at 360.
        EXPECT_GT(bar.h, std::min(screen.width, screen.height) * 0.06f) << "large enough to read";
        // Labels are compared by their measured text, since their boxes may be wider than what is
        // drawn; the buttons count with their whole rectangle.
        for (const char* label : {"Level", "Enemies Left"})
            EXPECT_FALSE(Overlap(bar, TextRectOf(label, *rs.renderer()))) << label;
        for (const char* button : {"icon_pause", "Round Button"})
            EXPECT_FALSE(Overlap(bar, ScreenRectOf(button))) << button;
    }
}

TEST_F(HealthHudTest, TheBarFollowsThePlayersHealthAndEmptiesWhenTheTankIsGone) {
    ASSERT_TRUE(StartDataLevel(1));
    Frames(2);
    auto* hud = FindObjectOfType<PlayerHealthHud>();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->number->text, "100");
    EXPECT_FLOAT_EQ(hud->fill->fillAmount(), 1);

    Tank* tank = PlayerController::Instance()->Tank();
    // The half tells rounding from truncation: the number must read 36 and not 35, while the fill
    // keeps the exact share, 0.355.
    tank->SetHealth(35.5f);
    Frames(30);
    EXPECT_EQ(hud->number->text, "36");
    EXPECT_EQ(hud->numberShadow->text, "36");
    EXPECT_NEAR(hud->fill->fillAmount(), 0.355f, 1e-3f);
    EXPECT_NEAR(hud->trail->fillAmount(), 0.355f, 1e-3f) << "the white trail has caught up";
    EXPECT_EQ(hud->fill->color, tank->HealthBar->HealthBar->color) << "the colour of the bar over the tank";

    tank->SetHealth(0);
    // Two frames must be enough for the fill to reach exactly 0. The trail is left unchecked here,
    // since it gets 30 frames to catch up above.
    Frames(2);
    EXPECT_EQ(hud->number->text, "0");
    EXPECT_EQ(hud->fill->fillAmount(), 0);
}
}  // namespace
