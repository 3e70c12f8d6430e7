#pragma once
// A page cell of the level picker: sets up its eight level slots (number, lock, stars, tier tint),
// the marker on the current level, and the shining tank badge on a locked level at which the
// player's tank is upgraded. Its two tank-upgrade levels (EliteUpgradeLevel, BossUpgradeLevel) are
// those of TankUpgradeLevels, which the match applies.
#include <memory>
#include <vector>

#include "engine/core/core.hpp"
#include "engine/core/tween/sequence.hpp"
#include "engine/render/sprite.hpp"
#include "game/tanks/tank_upgrade_levels.hpp"

class ContentController : public Component, public TankUpgradeLevels {
public:
    // Left to right; each has a LevelSlot and a Button.
    std::vector<Ref<GameObject>> Slots;
    Ref<GameObject> CurrentLevel;
    Ref<GameObject> Gift;
    Ref<GameObject> Left, Right;
    SpritePtr EliteTank, BossTank;

    int Page() const { return page; }
    // Stores the page, clears the slots' click actions, hides the marker and sets the page up again.
    void SetPage(int value);
    // Plays `Level` through the loading screen when it is unlocked in the picker; otherwise nothing.
    void LoadLevel(int Level);
    // The edge-arrow rule of LevelController::AlertLevel, applied to Left and Right.
    void AlertTank(SpritePtr sprite, int lv, int pg);
    // Puts the badge on `slot`, shining every ten seconds.
    void ChangeSprite(GameObject* slot, SpritePtr sprite);

    // Sets the page up with the level the picker has read by now.
    void Start() override;

private:
    void SetUpPage();

    int page = 0;
    std::shared_ptr<Sequence> shine;
};
