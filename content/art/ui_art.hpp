#pragma once
// Interface pictures. Sliced (their rim keeps its size): "button_green", "button_blue",
// "button_orange", "button_red", "button_gray", "panel", "panel_light", "ribbon", "rounded",
// "healthbar_back". Plain: "button_round_green", "button_round_blue", "button_round_orange",
// "button_round_red", "star_filled", "star_empty", "aim_marker" (world-sized, 0.5 units),
// "stick_base", "stick_knob", "fire_button", "healthbar_fill" and "healthbar_trail" (white, to be
// tinted), and the generic "white", "circle" and "soft_circle".
class UiArt {
public:
    static void Register();
};
