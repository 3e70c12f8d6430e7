#pragma once
// The background of the screens between matches: a dark steel backdrop with a soft light behind
// the middle, and, for the start-up and the main menu, the game's title over the player's tank.
class Transform;

class MenuBackdrop {
public:
    enum class Title { None, Large };

    // Fills `canvas` from behind everything else built into it afterwards.
    static void Build(Transform* canvas, Title title);
};
