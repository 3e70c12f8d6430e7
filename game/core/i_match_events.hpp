#pragma once
// What the tanks tell the running match and ask of it. The match controller implements it and
// registers itself when it wakes.
#include "engine/core/game_object.hpp"
#include "game/core/game_state.hpp"
#include "game/core/live_interface.hpp"

class IMatchEvents : public LiveInterface<IMatchEvents> {
public:
    virtual ~IMatchEvents() = default;
    // Recounts the enemies left, shows and returns the count (an enemy died).
    virtual int CheckMonsterLeft() = 0;
    // Stores the state and runs its entry action (the player's tank died: Lose).
    virtual void SetGameState(GameState value) = 0;
    // The player's tank object that enemies drive towards; nullptr when the match has none.
    virtual GameObject* PlayerObject() const = 0;
};
