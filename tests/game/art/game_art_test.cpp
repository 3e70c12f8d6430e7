#include <gtest/gtest.h>

#include "content/art/game_art.hpp"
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

bool HasVisiblePixels(const Sprite& s) {
    const auto& px = s.texture->rgba();
    for (size_t i = 3; i < px.size(); i += 4)
        if (px[i] > 100) return true;
    return false;
}

TEST(GameArt, EveryPromisedSpriteExistsAndShowsSomething) {
    SpriteLibrary::Clear();
    GameArt::RegisterAll();
    GameArt::RegisterAll();
    LogCapture log;
    for (const char* name : Names) {
        SpritePtr s = SpriteLibrary::Get(name);
        ASSERT_TRUE(s) << name;
        EXPECT_TRUE(HasVisiblePixels(*s)) << name;
    }
    EXPECT_EQ(SpriteLibrary::Names().size(), std::size(Names));
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
}

TEST(GameArt, WorldSizesMatchTheArena) {
    GameArt::RegisterAll();
    struct Size {
        const char* name;
        float width;
    };
    const Size sizes[] = {{"tank_player1_body", 0.4f}, {"tank_boss_body", 0.5f},
                          {"tank_minion_body", 0.3f},  {"crate", 0.4f},
                          {"aim_marker", 0.5f},        {"pickup_heal", 0.3f}};
    for (const Size& s : sizes) EXPECT_NEAR(SpriteLibrary::Get(s.name)->worldSize().x, s.width, 1e-4f) << s.name;
    // A turret turns about its own centre and a muzzle flash grows from its base.
    EXPECT_EQ(SpriteLibrary::Get("tank_enemy_barrel")->pivot, Vector2(0.5f, 0.5f));
    EXPECT_LT(SpriteLibrary::Get("muzzle_flash")->pivot.y, 0.1f);
    for (const char* sliced : {"wall", "button_green", "panel", "ribbon", "rounded", "healthbar_back"})
        EXPECT_FALSE(SpriteLibrary::Get(sliced)->border.IsZero()) << sliced;
}
}  // namespace
