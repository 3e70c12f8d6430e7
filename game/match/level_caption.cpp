/*
 * Rewrites the caption on each enable; without a match the old text stays.
 */
#include "game/match/level_caption.hpp"

#include "game/match/game_controller.hpp"

void LevelCaption::OnEnable() {
    GameController* match = GameController::Instance();
    if (caption && match) caption->text = prefix + std::to_string(match->Level());
}
