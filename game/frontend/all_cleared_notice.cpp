/*
 * Decides at start whether to open the popup and adds up the stars for its label. Stored settings
 * supply everything but the level count: the progress, the star records and the mark that limits
 * repeats.
 */
#include "game/frontend/all_cleared_notice.hpp"

#include <string>

#include "engine/core/player_prefs.hpp"
#include "game/core/json_read_error.hpp"
#include "game/core/level_stars_converter.hpp"
#include "game/frontend/level_count.hpp"
#include "game/match/popup_modifier.hpp"

namespace {
constexpr const char* SeenKey = "AllClearedSeen";

int StarsOf(int level) {
    try {
        auto record = LevelStarsConverter().getObjectfromText(PlayerPrefs::GetString(LevelStars::StoredKey(level), ""));
        if (!record) return 0;
        return int(record->Star1) + int(record->Star2) + int(record->Star3);
    } catch (const JsonReadError&) {
        // An unreadable record counts as 0 stars, so one bad entry doesn't stop the total.
        return 0;
    }
}
}  // namespace

bool AllClearedNotice::EveryLevelCleared() {
    const int levels = PlayableLevelCount();
    // With 20 levels, a stored 20 is still false and 21 is true.
    return levels > 0 && PlayerPrefs::GetInt("CurrentLevel", 1) > levels;
}

void AllClearedNotice::Start() {
    const int levels = PlayableLevelCount();
    if (!EveryLevelCleared() || PlayerPrefs::GetInt(SeenKey, 0) >= levels || !Panel) return;
    // Written only after the Panel check, so a missing popup isn't recorded as shown.
    PlayerPrefs::SetInt(SeenKey, levels);
    int stars = 0;
    for (int level = 1; level <= levels; ++level) stars += StarsOf(level);
    if (StarsLabel) StarsLabel->text = std::to_string(stars) + " / " + std::to_string(3 * levels);
    Panel->SetActive(true);
}

void AllClearedNotice::Close() {
    if (!Panel) return;
    if (auto* popup = Panel->GetComponent<PopupModifier>()) popup->SelfDisable();
    else Panel->SetActive(false);
}
