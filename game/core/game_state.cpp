/*
 * Maps a match state to a constant string, with "Unknown" for a number outside the enumeration, so
 * the result is never null.
 */
#include "game/core/game_state.hpp"

const char* GameStateName(GameState state) {
    switch (state) {
        case GameState::Lose: return "Lose";
        case GameState::Win: return "Win";
        case GameState::Start: return "Start";
        case GameState::PreStart: return "PreStart";
    }
    return "Unknown";
}
