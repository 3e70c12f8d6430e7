// What the fight shows, read back from drawn frames at a 1280 × 720 and a phone-sized 800 × 360
// screen: the aim ring on every enemy kind, the warning rings of a new wave, a pickup's caption and
// the health bar in the corner.
#include <algorithm>

#include "content/art/palette.hpp"
#include "content/templates/enemy_templates.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/arena/floating_label.hpp"
#include "game/match/game_controller.hpp"
#include "game/match/match_runner.hpp"
#include "game/tanks/detect_enemy_collider.hpp"
#include "game/tanks/enemy_tank.hpp"
#include "game/tanks/player_controller.hpp"
#include "game/tanks/player_health_hud.hpp"
#include "tests/game/levels/shipped_game_fixture.hpp"

namespace {
struct Screen {
    int width, height;
};
constexpr Screen Screens[] = {{1280, 720}, {800, 360}};

// The weights add up to 1, so white gives 1 and black gives 0, and green counts most.
float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }
// Green is bounded on both sides: the lower limit keeps out red and deep orange, the upper one
// yellow and white. For example (1, 0.75, 0.2) passes, while white fails on both green and blue.
bool Amber(Color c) { return c.r > 0.85f && c.g > 0.6f && c.g < 0.85f && c.b < 0.35f; }

class FightCuesRenderTest : public ShippedGameTest {
protected:
    // Replaces the render system's renderer with an offscreen one of the given size. The tests
    // call it before they start the level and read pixels through the returned reference, so each
    // screen needs its own call.
    Renderer& Show(Screen screen) {
        RenderSystem& rs = engine.System<RenderSystem>();
        rs.SetRenderer(SdlRenderer::CreateOffscreen(screen.width, screen.height));
        return *rs.renderer();
    }
    static Vector2 OnScreen(Vector3 world) { return Vector2(Camera::main()->WorldToScreenPoint(world)); }
    // Probe sizes are given in world units and converted here, so they cover the same part of the
    // scene on both screens.
    static float Pixels(float worldUnits) { return worldUnits * Camera::main()->pixelsPerUnit(); }
    // Pixels within `half` of `centre` that pass `test`.
    static int Count(Renderer& r, Vector2 centre, float half, bool (*test)(Color)) {
        // The area is a square with both ends included: a half of 10 around pixel 100 scans 90 to
        // 110, which is 21 x 21 pixels.
        int found = 0;
        for (int y = static_cast<int>(centre.y - half); y <= static_cast<int>(centre.y + half); ++y)
            for (int x = static_cast<int>(centre.x - half); x <= static_cast<int>(centre.x + half); ++x)
                if (test(r.ReadPixel(x, y))) ++found;
        return found;
    }
};

TEST_F(FightCuesRenderTest, TheAimRingShowsWhiteOnABlackRimOverEveryEnemyKind) {
    // The ring's radius: 60 of the 160 pixels of 0.5-unit art, drawn 2.6 times larger.
    constexpr float RingRadius = 60.f / 160.f * 0.5f * 2.6f;
    for (Screen screen : Screens) {
        Renderer& r = Show(screen);
        ASSERT_TRUE(StartDataLevel(1));
        Frames(1);
        // The stage's own tanks and the player are hidden, so that only the tank under test lies
        // beneath the ring. The player's position is still used as the spot.
        for (const Ref<GameObject>& tank : GameController::Instance()->CurrentStage()->monsters) tank->SetActive(false);
        GameObject* player = GameController::Instance()->Player.get();
        const Vector3 spot = player->transform()->position();
        player->SetActive(false);
        GameObject* aim = FindObjectOfType<DetectEnemyCollider>()->Aim.get();
        for (const char* kind : {EnemyTankPath, MinionTankPath, EliteTankPath, BossTankPath}) {
            SCOPED_TRACE(std::string(kind) + " at " + std::to_string(screen.width) + " x " +
                         std::to_string(screen.height));
            GameObject* tank = Instantiate(Resources::LoadTemplate(kind), spot, Vector3::zero());
            tank->GetComponent<EnemyTank>()->Active = false;
            tank->SetActive(true);
            // Together the wave test below waits just as long, 10 + 60 frames, before it expects
            // the amber warning rings to be gone. Waiting here keeps such a ring out of the pixels
            // that are read.
            Frames(70);
            aim->transform()->SetPosition(spot);
            aim->SetActive(true);
            Frames(1);
            const Vector2 centre = OnScreen(spot);
            // The radius works out as 0.375 * 0.5 * 2.6 = 0.4875 world units, so at 100 pixels per
            // unit the ring would lie about 49 pixels from the centre.
            const float ring = Pixels(RingRadius);
            // Out along the diagonal, between the ticks: the white band, then its rim.
            auto along = [&](float d) {
                // 0.7071 is one over the square root of two, so equal steps in x and y land ring +
                // d pixels from the centre.
                const float step = (ring + d) * 0.7071f;
                return Luminance(r.ReadPixel(static_cast<int>(centre.x + step), static_cast<int>(centre.y - step)));
            };
            // Each starts at the opposite extreme, so one bright and one dark sample are enough.
            // The search windows of a few pixels around and outside the radius absorb rounding and
            // the different scales of the two screens.
            float brightest = 0, darkest = 1;
            for (float d = -3; d <= 3; d += 0.5f) brightest = std::max(brightest, along(d));
            for (float d = 2; d <= 7; d += 0.5f) darkest = std::min(darkest, along(d));
            EXPECT_GT(brightest, 0.8f) << "the white ring";
            EXPECT_LT(darkest, 0.2f) << "its black rim";
            aim->SetActive(false);
            Destroy(tank);
            // Runs a frame with the ring hidden and the old tank destroyed before the next kind is
            // placed on the same spot.
            Frames(1);
        }
    }
}

TEST_F(FightCuesRenderTest, ANewWaveShowsAmberRingsWhereItsTanksAppearUntilTheyAreLive) {
    for (Screen screen : Screens) {
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
        Renderer& r = Show(screen);
        ASSERT_TRUE(StartDataLevel(3));
        Frames(10);
        // The stage banner dims what lies under it while it shows.
        const Rect banner = GameObject::Find("Stage Banner")->GetComponent<RectTransform>()->WorldRect();
        const std::vector<Ref<GameObject>>& wave = GameController::Instance()->CurrentStage()->monsters;
        int seen = 0;
        for (const Ref<GameObject>& tank : wave) {
            const Vector2 at = OnScreen(tank->transform()->position());
            // Only the vertical extent is compared, so a tank beside the banner is skipped too.
            // With a banner from 300 to 400 and a margin of 45 pixels, tanks between 255 and 445
            // are left out.
            if (at.y + Pixels(0.75f) > banner.y && at.y - Pixels(0.75f) < banner.yMax()) continue;
            EXPECT_GT(Count(r, at, Pixels(0.75f), Amber), 10);
            ++seen;
        }
        // Without this the test would pass unnoticed if the banner covered every tank of the wave.
        EXPECT_GT(seen, 0);
        Frames(60);
        // Positions are read again because live tanks may have moved. Tanks skipped earlier are
        // included now, and up to two amber pixels are tolerated as strays.
        for (const Ref<GameObject>& tank : wave)
            EXPECT_LT(Count(r, OnScreen(tank->transform()->position()), Pixels(0.75f), Amber), 3);
    }
}

TEST_F(FightCuesRenderTest, APickupCaptionAndTheCornerHealthBarReadOnEveryScreen) {
    for (Screen screen : Screens) {
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
        Renderer& r = Show(screen);
        ASSERT_TRUE(StartDataLevel(1));
        Frames(2);
        Tank* tank = PlayerController::Instance()->Tank();
        FloatingLabel* label = FloatingLabel::Show("+30 HEALTH", Palette::Heal, tank->transform());
        Frames(2);
        const Vector2 at = OnScreen(label->transform()->position());
        auto green = [](Color c) { return c.g > 0.6f && c.r < 0.45f && c.b < 0.6f; };
        auto rim = [](Color c) { return Luminance(c) < 0.1f; };
        // Rows with at least one green pixel measure the height of the letters, however wide the
        // caption is. Dark pixels are counted one by one over the same window.
        int letterRows = 0, rimPixels = 0;
        for (int y = static_cast<int>(at.y - 30); y <= static_cast<int>(at.y + 30); ++y) {
            bool row = false;
            for (int x = static_cast<int>(at.x - 90); x <= static_cast<int>(at.x + 90); ++x) {
                const Color c = r.ReadPixel(x, y);
                row = row || green(c);
                if (rim(c)) ++rimPixels;
            }
            if (row) ++letterRows;
        }
        // Letters are shorter than their font size, so only 0.6 of it is asked for: a minimum of
        // 20 pixels would need 12 rows.
        EXPECT_GE(letterRows, FloatingLabel::MinPixels * 0.6f) << "letters tall enough for a phone";
        EXPECT_GT(rimPixels, 40) << "on a dark rim";

        PlayerHealthHud* hud = FindObjectOfType<PlayerHealthHud>();
        const Rect bar = hud->fill->GetComponent<RectTransform>()->WorldRect();
        // Reads the current picture on each call. The point lies a tenth of the way along the bar,
        // so it is still on the filled part when health drops to 20 of 100.
        auto middleLeft = [&] {
            return r.ReadPixel(static_cast<int>(bar.x + bar.w * 0.1f), static_cast<int>(bar.y + bar.h / 2));
        };
        // Comparing the two channels checks the hue without tying the test to exact palette
        // values.
        EXPECT_GT(middleLeft().g, middleLeft().r) << "green at full health";
        tank->SetHealth(20);
        Frames(20);
        EXPECT_GT(middleLeft().r, middleLeft().g) << "red when low";
    }
}
}  // namespace
