#pragma once
// Pictures of the screens between matches. Sliced: "level_slot" and "level_slot_locked" (white, to
// be tinted by tier), "slot_marker" (the gold frame of the current level), "progress_back",
// "progress_fill" (white, to be tinted). Plain: "cog", "progress_pointer", "badge_elite",
// "badge_boss" (400 pixels: the picker shows them at 0.3), "hand" (a pointing hand, fingertip at
// the top), "arrow_alert" and "arrow_alert_left" (gold arrows
// pointing right and left). Icons on a clear 96-pixel square, white:
// "icon_settings", "icon_arrow_left", "icon_arrow_right", "icon_close", "icon_music",
// "icon_effects", "icon_star".
class MenuArt {
public:
    static void Register();
};
