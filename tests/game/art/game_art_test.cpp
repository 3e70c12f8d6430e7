/*
 * Registers the game's drawn sprites and checks them as data, without a renderer. It looks up each
 * listed name, compares some world sizes, pivots and borders with what the arena and the interface
 * rely on, and measures how well the aim marker shows against the tank colours. The sprite library
 * is shared by the whole process, so the test that counts its entries clears it first, and each
 * test registers the art for itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/art/game_art.hpp"
#include "content/art/palette.hpp"
#include "engine/core/debug.hpp"
#include "engine/render/sprite_library.hpp"

namespace {
// Every name the art headers promise.
const char* const Names[] = {
    "tank_player1_body",
    "tank_player1_barrel",
    "tank_player2_body",
    "tank_player2_barrel",
    "tank_player3_body",
    "tank_player3_barrel",
    "tank_enemy_body",
    "tank_enemy_barrel",
    "tank_elite_body",
    "tank_elite_barrel",
    "tank_boss_body",
    "tank_boss_barrel",
    "tank_minion_body",
    "tank_minion_barrel",
    "floor",
    "wall",
    "crate",
    "pillar",
    "crate_debris",
    "bullet_player",
    "bullet_enemy",
    "pickup_boost",
    "pickup_heal",
    "pickup_shield",
    "pickup_triple",
    "pickup_bounce",
    "pickup_bomb",
    "shield_bubble",
    "bomb_blast",
    "laser_orb",
    "laser_orb_alert",
    "laser_beam",
    "laser_hit",
    "switch_off",
    "switch_on",
    "track_mark",
    "spark",
    "muzzle_flash",
    "impact_puff",
    "explosion_puff",
    "smoke_puff",
    "flash_ring",
    "button_green",
    "button_blue",
    "button_orange",
    "button_red",
    "button_gray",
    "button_round_green",
    "button_round_blue",
    "button_round_orange",
    "button_round_red",
    "panel",
    "panel_light",
    "ribbon",
    "rounded",
    "star_filled",
    "star_empty",
    "aim_marker",
    "spawn_portal",
    "hud_heart",
    "stick_base",
    "stick_knob",
    "fire_button",
    "healthbar_back",
    "healthbar_fill",
    "healthbar_trail",
    "white",
    "circle",
    "soft_circle",
    "icon_pause",
    "icon_sound_on",
    "icon_sound_off",
    "icon_speed_x1",
    "icon_speed_x2",
    "icon_lock",
    "icon_home",
    "icon_replay",
    "icon_next",
    "icon_play",
    "cog",
    "level_slot",
    "level_slot_locked",
    "slot_marker",
    "progress_back",
    "progress_fill",
    "progress_pointer",
    "badge_elite",
    "badge_boss",
    "hand",
    "arrow_alert",
    "arrow_alert_left",
    "icon_settings",
    "icon_arrow_left",
    "icon_arrow_right",
    "icon_close",
    "icon_music",
    "icon_effects",
    "icon_star",
};

// Pixels are four bytes with alpha last, so the loop starts at 3 and steps by 4. One pixel with
// alpha above 100 of 255 is enough; fainter ones do not count as visible.
bool HasVisiblePixels(const Sprite& s) {
    const auto& px = s.texture->rgba();
    for (size_t i = 3; i < px.size(); i += 4)
        if (px[i] > 100) return true;
    return false;
}

TEST(GameArt, EveryPromisedSpriteExistsAndShowsSomething) {
    SpriteLibrary::Clear();
    GameArt::RegisterAll();
    // Registering twice must leave the same set of names, which the size check below confirms.
    GameArt::RegisterAll();
    // The capture starts after registration, so the warning count below covers the lookups alone.
    LogCapture log;
    for (const char* name : Names) {
        SpritePtr s = SpriteLibrary::Get(name);
        ASSERT_TRUE(s) << name;
        EXPECT_TRUE(HasVisiblePixels(*s)) << name;
    }
    // Equal sizes catch a sprite that was registered but not listed, so a new sprite has to be
    // added to the list above as well.
    EXPECT_EQ(SpriteLibrary::Names().size(), std::size(Names));
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
}

TEST(GameArt, WorldSizesMatchTheArena) {
    GameArt::RegisterAll();
    struct Size {
        const char* name;
        float width;
    };
    const Size sizes[] = {
        {"tank_player1_body", 0.4f}, {"tank_boss_body", 0.5f}, {"tank_minion_body", 0.3f}, {"crate", 0.4f},
        {"aim_marker", 0.5f},        {"pickup_heal", 0.3f},    {"spawn_portal", 0.6f}};
    for (const Size& s : sizes) EXPECT_NEAR(SpriteLibrary::Get(s.name)->worldSize().x, s.width, 1e-4f) << s.name;
    // A turret turns about its own centre and a muzzle flash grows from its base.
    EXPECT_EQ(SpriteLibrary::Get("tank_enemy_barrel")->pivot, Vector2(0.5f, 0.5f));
    EXPECT_LT(SpriteLibrary::Get("muzzle_flash")->pivot.y, 0.1f);
    // These pictures get stretched to different sizes. A zero border would leave no fixed edges,
    // and their corners would stretch along with the middle.
    for (const char* sliced : {"wall", "button_green", "panel", "ribbon", "rounded", "healthbar_back"})
        EXPECT_FALSE(SpriteLibrary::Get(sliced)->border.IsZero()) << sliced;
}

// Contrast of two colours as screens measure it: 1 (none) to 21 (black on white).
float Contrast(Color a, Color b) {
    // Relative luminance: each channel is turned from its stored sRGB value into linear light,
    // then weighted by how bright it looks to the eye. The weights add up to 1, so black gives 0
    // and white gives 1.
    auto luminance = [](Color c) {
        // Very dark values follow a straight line and the rest a power curve, as the sRGB standard
        // defines it.
        auto channel = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
    };
    const float la = luminance(a), lb = luminance(b);
    // Putting the brighter colour on top makes the order of the arguments irrelevant. The 0.05
    // keeps black from dividing by zero and sets the upper limit: 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST(GameArt, TheAimMarkerStandsOutOnEveryEnemyColour) {
    GameArt::RegisterAll();
    const Sprite& marker = *SpriteLibrary::Get("aim_marker");
    const auto& px = marker.texture->rgba();
    const Color hulls[] = {Palette::Enemy,     Palette::EnemyDark,  Palette::EnemyLight, Palette::Elite,
                           Palette::EliteDark, Palette::EliteLight, Palette::Boss,       Palette::BossDark,
                           Palette::BossLight, Palette::Minion,     Palette::MinionDark, Palette::MinionLight};
    for (Color hull : hulls) {
        SCOPED_TRACE(::testing::Message() << "hull " << hull.r << " " << hull.g << " " << hull.b);
        // The marker drawn over the hull: what share of its drawn pixels stands out clearly.
        int drawn = 0, standing = 0;
        // The loops cover the sprite's own rectangle, which may be smaller than the texture it
        // lies in.
        for (int y = static_cast<int>(marker.rect.y); y < static_cast<int>(marker.rect.yMax()); ++y)
            for (int x = static_cast<int>(marker.rect.x); x < static_cast<int>(marker.rect.xMax()); ++x) {
                // Rows lie one after another at the full texture width, four bytes per pixel. In a
                // texture 64 wide, the pixel x = 2, y = 1 starts at byte (64 + 2) × 4 = 264.
                const size_t i = (static_cast<size_t>(y) * marker.texture->width() + x) * 4;
                const float a = px[i + 3] / 255.f;
                // Pixels less than half opaque, such as soft edges, are left out of both counts.
                if (a < 0.5f) continue;
                // Ordinary alpha blending: at alpha 1 the marker's colour replaces the hull, and
                // at 0.5 the result lies halfway between the two.
                const Color seen{hull.r + (px[i] / 255.f - hull.r) * a, hull.g + (px[i + 1] / 255.f - hull.g) * a,
                                 hull.b + (px[i + 2] / 255.f - hull.b) * a, 1};
                ++drawn;
                if (Contrast(seen, hull) >= 3) ++standing;
            }
        // A marker without any drawn pixel is reported here, before its share is judged.
        ASSERT_GT(drawn, 0);
        // The division drops the remainder, so with 100 drawn pixels at least 34 must reach a
        // contrast of 3.
        EXPECT_GT(standing, drawn / 3) << standing << " of " << drawn;
    }
}
}  // namespace
