#pragma once
// The player's health bar in the top-left corner of the in-game UI, under the level caption and
// clear of the pause and speed buttons in every window shape: a heart, the bar and the number.
class Transform;

class HealthHud {
public:
    static void Build(Transform* hud);
};
