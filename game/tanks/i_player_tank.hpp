#pragma once
// What the match needs of the player's tank: its level, set when a match starts, and its health for
// the run summary. The player's tank component implements it; the match finds it by type.
class IPlayerTank {
public:
    virtual ~IPlayerTank() = default;
    virtual void SetTankLevel(int level) = 0;
    virtual float CurrentHealth() const = 0;
    virtual float MaximumHealth() const = 0;
};
