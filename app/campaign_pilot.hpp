#pragma once
// Plays levels 1 to N in order through the game's own screens, pressing the drawn buttons as a
// player would: past the tutorial (skip) or the main menu (PLAY), on the level picker the page and
// the slot of the next level, and after each win the level-grid button back to the picker. A lost
// level is tried again, up to Attempts times. The bot drives the tank meanwhile. One JSON line a
// level: the match summary with its stars and attempts.
#include <functional>
#include <nlohmann/json.hpp>

#include "app/ui_clicker.hpp"

class CampaignPilot {
public:
    static constexpr int Attempts = 3;

    // `report` receives each level's line.
    CampaignPilot(int lastLevel, std::function<void(const nlohmann::json&)> report);

    // Looks at the screen and presses what comes next; call before each frame.
    void BeforeFrame();
    bool Finished() const { return finished; }
    // True once level N has been won.
    bool Cleared() const { return cleared; }
    // The level being played (or to be played next).
    int CurrentLevel() const { return target; }

private:
    void OnMenu(const std::string& scene);
    void OnPicker();
    void OnMatch();
    void Press(const std::string& name, GameObject* under = nullptr);
    void Report(const char* state);

    int lastLevel;
    std::function<void(const nlohmann::json&)> report;
    UiClicker clicker;
    int target = 1;
    int attempts = 1;
    bool finished = false;
    bool cleared = false;
};
