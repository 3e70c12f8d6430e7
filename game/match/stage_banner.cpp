/*
 * Polls the match each frame and restarts the banner's clock when the current stage changes during
 * play; the clock alone then drives the group's alpha, and -1 means no banner is showing.
 */
#include "game/match/stage_banner.hpp"

#include "game/match/game_controller.hpp"

void StageBanner::Update() {
    GameController* match = GameController::Instance();
    const Stage* stage = match && match->isInit ? match->CurrentStage() : nullptr;
    if (stage && stage != shownStage && match->GetGameState() == GameState::Start) {
        shownStage = stage;
        age = 0;
        const int count = static_cast<int>(match->stage.size());
        // The stage's offset in the array gives its number: offset 1 of 4 reads "STAGE 2 / 4",
        // offset 3 reads "FINAL STAGE", and a lone stage reads "STAGE 1 / 1".
        const int number = static_cast<int>(stage - match->stage.data()) + 1;
        if (caption)
            caption->text = number == count && count > 1
                                ? "FINAL STAGE"
                                : "STAGE " + std::to_string(number) + " / " + std::to_string(count);
    }
    if (!group) return;
    if (age < 0) {
        group->alpha = 0;
        return;
    }
    age += Time::deltaTime;
    // With the default times, an age of 1.775 s is halfway through the fade-out, so alpha is 0.5.
    if (age < fadeIn) group->alpha = age / fadeIn;
    else if (age < fadeIn + hold) group->alpha = 1;
    else if (age < fadeIn + hold + fadeOut) group->alpha = 1 - (age - fadeIn - hold) / fadeOut;
    else {
        group->alpha = 0;
        age = -1;
    }
}
