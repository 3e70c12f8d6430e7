/*
 * Draws one level slot from its number, lock state and stored stars. The number lives only in the
 * label, so SetText has to run before CheckStar, which reads it back through Text to find the
 * record. The lock state likewise lives in the Lock object's active flag, so SetIsLock also
 * belongs before CheckStar.
 */
#include "game/frontend/level_slot.hpp"

#include <charconv>
#include <string>

#include "engine/core/player_prefs.hpp"
#include "engine/ui/image.hpp"
#include "game/core/json_read_error.hpp"
#include "game/core/level_stars_converter.hpp"
#include "game/frontend/content_controller.hpp"

namespace {
constexpr Color Rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1.f}; }

// Both bounds are exclusive, so an upgrade level already wears the colour of the tier it opens.
Color TierTint(int n) {
    if (n < ContentController::EliteUpgradeLevel) return Rgb(70, 118, 213);
    if (n < ContentController::BossUpgradeLevel) return Rgb(178, 73, 224);
    return Rgb(218, 37, 48);
}

void Show(const Ref<GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

std::optional<LevelStars> StoredStars(int level) {
    const std::string key = LevelStars::StoredKey(level);
    try {
        return LevelStarsConverter().getObjectfromText(PlayerPrefs::GetString(key, ""));
    } catch (const JsonReadError& e) {
        Debug::LogWarning("The stored \"" + key + "\" cannot be read (" + e.what() + "); no stars are shown");
        return std::nullopt;
    }
}
}  // namespace

bool LevelSlot::isLock() const { return Lock && Lock->activeSelf(); }

void LevelSlot::SetIsLock(bool value) {
    Show(Lock, value);
    Show(LevelNumber, !value);
    Show(StarPlaceHolder, !value);
}

int LevelSlot::Text() const {
    int value = 0;
    if (!text) return 0;
    const std::string& s = text->text;
    // A failed parse leaves value at its initial 0, and parsing stops at the first non-digit, so
    // "12a" gives 12.
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

void LevelSlot::SetText(int n) {
    if (text) text->text = std::to_string(n);
    Color tint = TierTint(n);
    if (auto* background = BackgroundImg ? BackgroundImg->GetComponent<Image>() : nullptr) {
        background->sprite = Background;
        background->color = tint;
    }
    if (auto* lock = Lock ? Lock->GetComponent<Image>() : nullptr) lock->color = tint;
}

void LevelSlot::CheckStar() {
    // A locked slot keeps its star objects as they were.
    if (isLock()) return;
    std::optional<LevelStars> record = StoredStars(Text());
    Show(Star1, record && record->Star1);
    Show(Star2, record && record->Star2);
    Show(Star3, record && record->Star3);
}
