/*
 * Moves the campaign on by at most one new press per call, chosen from the screen it finds.
 * BeforeFrame lets the clicker finish and loading screens pass, then hands over to the menu,
 * picker or match handler. The target level and its attempt count are the state that links the
 * calls, and Report updates both once a level is settled.
 */
#include "app/campaign_pilot.hpp"

#include <string>

#include "game/core/scene_names.hpp"
#include "game/frontend/level_controller.hpp"
#include "game/frontend/loading_screen_controller.hpp"
#include "game/match/game_controller.hpp"
#include "game/match/match_runner.hpp"

namespace {
constexpr int LevelsPerPage = 8;

// Null entries are skipped, and an empty list counts as ready.
bool ButtonsReady(const std::vector<Ref<Button>>& buttons) {
    for (const Ref<Button>& button : buttons)
        if (button && !button->IsInteractable()) return false;
    return true;
}
}  // namespace

CampaignPilot::CampaignPilot(int lastLevel, std::function<void(const nlohmann::json&)> report)
    : lastLevel(lastLevel), report(std::move(report)) {}

void CampaignPilot::BeforeFrame() {
    clicker.BeforeFrame();
    if (finished || clicker.Busy()) return;
    LoadingScreenController* loading = LoadingScreenController::Instance();
    if (!loading || loading->isScreenLoading) return;
    // A rating prompt over a result menu is answered "not now".
    if (GameObject* notNow = UiClicker::Find("Not Now")) {
        clicker.Click(notNow);
        return;
    }
    const std::string& scene = SceneManager::ActiveSceneName();
    // The tutorial is left to OnMenu, which skips it instead of playing it as a match.
    if (GameController* match = GameController::Instance(); match && match->isInit && scene != SceneNames::Tutorial) {
        OnMatch();
        return;
    }
    if (scene == SceneNames::LevelPicker) OnPicker();
    else OnMenu(scene);
}

void CampaignPilot::OnMenu(const std::string& scene) {
    if (scene == SceneNames::Tutorial) Press("Skip Tutorial");
    else if (scene == SceneNames::GameMenu) Press("PLAY");
}

void CampaignPilot::OnPicker() {
    if (GameObject* popup = UiClicker::Find("All Cleared")) {
        Press("GREAT!", popup);
        return;
    }
    LevelController* picker = LevelController::instance.get();
    // Waits while the page is still sliding, so no press is aimed at a moving slot.
    if (!picker || (picker->scroller && picker->scroller->IsTweening())) return;
    // Levels count from 1: level 9 gives page 2, found as "Cell 1", and "Slot 1" within it.
    const int page = (target - 1) / LevelsPerPage + 1;
    if (page > picker->CurrentPage()) return Press("Next Page");
    if (page < picker->CurrentPage()) return Press("Previous Page");
    GameObject* cell = UiClicker::Find("Cell " + std::to_string(page - 1));
    if (cell) Press("Slot " + std::to_string((target - 1) % LevelsPerPage + 1), cell);
}

void CampaignPilot::OnMatch() {
    GameController* match = GameController::Instance();
    const bool won = match->GetGameState() == GameState::Win && match->WinMenu && match->WinMenu->activeInHierarchy() &&
                     ButtonsReady(match->WinButtons);
    if (won) {
        // Report moves target on, so this test fails on later frames while the same win menu is
        // open, and the level is reported once.
        if (match->Level() == target) Report("Win");
        if (target > lastLevel) {
            cleared = finished = true;
            return;
        }
        Press("Levels", match->WinMenu.get());
        return;
    }
    const bool lost =
        match->GetGameState() == GameState::Lose && match->LoseMenu && match->LoseMenu->activeInHierarchy();
    if (!lost || match->Level() != target) return;
    // The count starts at 1 for the first try, so with three attempts the third loss ends the
    // campaign.
    if (attempts >= Attempts) {
        Report("Lose");
        finished = true;
        return;
    }
    // A retry is counted only when the click is accepted; otherwise the next frame tries again.
    if (clicker.Click(UiClicker::Find("TRY AGAIN", match->LoseMenu.get()))) ++attempts;
}

void CampaignPilot::Press(const std::string& name, GameObject* under) { clicker.Click(UiClicker::Find(name, under)); }

void CampaignPilot::Report(const char* state) {
    // The line is filled before target and attempts change, so it describes the level just played.
    nlohmann::json line = MatchSummary();
    line["state"] = state;
    if (GameController* match = GameController::Instance()) line["stars"] = match->StarsEarned();
    line["attempts"] = attempts;
    report(line);
    ++target;
    attempts = 1;
}
