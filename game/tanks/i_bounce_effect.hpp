#pragma once
// What the player's tank needs of a bouncing-bullets effect on it: the seconds it has left. The
// pickup's effect component implements it.
class IBounceEffect {
public:
    virtual ~IBounceEffect() = default;
    virtual float BounceTimeLeft() const = 0;
};
