/*
 * Picks the way a level is started by looking it up in the curtain's list of hand-built levels.
 */
#include "content/scenes/level_start.hpp"

#include <algorithm>

#include "content/ui/loading_curtain.hpp"
#include "game/frontend/loading_screen_controller.hpp"
#include "game/match/match_runner.hpp"

bool StartLevel(int level) {
    const std::vector<int>& handBuilt = LoadingCurtain::HandBuiltLevels;
    if (std::find(handBuilt.begin(), handBuilt.end(), level) == handBuilt.end()) return StartDataLevel(level);
    GameObject* curtain = CreateLoadingCurtain();
    auto* loading = curtain ? curtain->GetComponent<LoadingScreenController>() : nullptr;
    // A missing curtain or controller gives false; otherwise the answer is LoadLevel's own.
    return loading && loading->LoadLevel(level);
}
