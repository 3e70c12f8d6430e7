#pragma once
// The player's health bar in the top-left corner of the in-game UI: a heart, the bar and the
// number, beside the level caption in the top band, or under it where the screen is too narrow to
// keep the row clear of the pause and speed buttons.
class Transform;

class HealthHud {
public:
    static void Build(Transform* hud);
};
