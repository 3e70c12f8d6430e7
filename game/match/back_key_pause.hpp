#pragma once
// The back key (Escape, a phone's back button) pauses the match and, pressed again, resumes it.
#include "engine/core/core.hpp"
#include "game/match/game_controller.hpp"

class BackKeyPause : public Component {
public:
    Ref<GameController> match;

    // Listens to the back key while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    int listener = 0;
};
