#pragma once
// Pictures that tell the player what is happening in a fight: "spawn_portal", the warning ring
// where a tank is about to appear (a dashed amber ring with arrows pointing in, world-sized,
// 0.6 units), and "hud_heart", the icon of the health bar in the corner of the screen.
class FightCueArt {
public:
    static void Register();
};
