/*
 * Maps a page to consecutive levels and shows each slot as locked or playable, judged by the
 * picker's current level and the number of playable levels. Start and SetPage both lead to
 * SetUpPage, which moves the cell's one marker and one badge onto the slots that need them. A
 * click runs from the slot's button through LoadLevel, which tests the lock again, to the loading
 * screen.
 */
#include "game/frontend/content_controller.hpp"

#include "engine/core/player_prefs.hpp"
#include "engine/core/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/frontend/level_controller.hpp"
#include "game/frontend/level_count.hpp"
#include "game/frontend/level_slot.hpp"
#include "game/frontend/loading_screen_controller.hpp"

namespace {
constexpr int SlotsPerPage = 8;
constexpr int MarkerSiblingIndex = 1;
constexpr int BadgeSiblingIndex = 3;
constexpr float BadgeScale = 0.3f;
constexpr float ShineSeconds = 0.3f;
constexpr float ShinePauseSeconds = 10.f;

int PickerLevel() {
    LevelController* picker = LevelController::instance.get();
    // With no picker the result is 0, so levels from 1 up are locked and LoadLevel refuses them.
    return picker ? picker->CurrentLevel : 0;
}

// Makes `object` a child of `slot` at `siblingIndex`, centred on it.
void PlaceOn(GameObject* object, GameObject* slot, int siblingIndex) {
    Transform* t = object->transform();
    // The parent comes first, because the sibling index and the local position are both relative
    // to it.
    t->SetParent(slot->transform(), false);
    t->SetSiblingIndex(siblingIndex);
    t->SetLocalPosition({0, 0, 0});
}
}  // namespace

void ContentController::Start() { SetUpPage(); }

void ContentController::SetPage(int value) {
    page = value;
    // Without this, a reused cell would keep the earlier page's listeners, and one click would run
    // the actions of both levels.
    for (const Ref<GameObject>& slot : Slots)
        if (auto* button = slot ? slot->GetComponent<Button>() : nullptr) button->onClick.RemoveAllListeners();
    if (CurrentLevel) CurrentLevel->SetActive(false);
    SetUpPage();
}

void ContentController::SetUpPage() {
    if (LevelController* picker = LevelController::instance.get()) {
        Left = picker->LeftAlert;
        Right = picker->RightAlert;
    }
    // Both are hidden up front because the loop below only switches them on, and many pages need
    // neither.
    if (CurrentLevel) CurrentLevel->SetActive(false);
    if (Gift) Gift->SetActive(false);
    const int current = PickerLevel();
    const int levels = PlayableLevelCount();
    for (size_t i = 0; i < Slots.size(); ++i) {
        GameObject* slot = Slots[i].get();
        auto* level = slot ? slot->GetComponent<LevelSlot>() : nullptr;
        if (!level) continue;
        // Page 1 starts at level 1. On page 3 the third slot (i = 2) gives 8 * 2 + 2 + 1 = 19. A
        // skipped slot still uses up its number.
        const int n = SlotsPerPage * (page - 1) + static_cast<int>(i) + 1;
        // The upper limit matters once everything is cleared: with 20 levels and a current level
        // of 21, slot 21 gets no marker and is locked below.
        if (n == current && n <= levels && CurrentLevel) {
            CurrentLevel->SetActive(true);
            PlaceOn(CurrentLevel.get(), slot, MarkerSiblingIndex);
        }
        if (n > current || n > levels) {
            level->SetText(n);
            level->SetIsLock(true);
            // The cell has a single badge, so if both upgrade levels are locked on one page, the
            // later slot gets it.
            if (n == EliteUpgradeLevel) ChangeSprite(slot, EliteTank);
            if (n == BossUpgradeLevel) ChangeSprite(slot, BossTank);
            continue;
        }
        level->SetIsLock(false);
        level->SetText(n);
        level->CheckStar();
        if (auto* button = slot->GetComponent<Button>())
            button->onClick.AddListener([self = Ref<ContentController>(this), n] {
                if (!self) return;
                if (SoundManager* sounds = SoundManager::Instance())
                    sounds->Play(SoundManager::ESound::Click, false, false);
                PlayerPrefs::SetInt("CurrentPage", self->page);
                self->LoadLevel(n);
            });
    }
}

void ContentController::LoadLevel(int Level) {
    // Uses the picker's level at the time of the call, not the one read when the page was set up.
    if (Level > PickerLevel()) return;
    if (LoadingScreenController* loading = LoadingScreenController::Instance()) loading->LoadLevel(Level);
}

void ContentController::AlertTank(SpritePtr sprite, int lv, int pg) {
    LevelController::ApplyAlert(Left.get(), Right.get(), pg, lv, std::move(sprite));
}

void ContentController::ChangeSprite(GameObject* slot, SpritePtr sprite) {
    if (!Gift || !slot) return;
    Gift->SetActive(true);
    PlaceOn(Gift.get(), slot, BadgeSiblingIndex);
    auto* image = Gift->GetComponent<Image>();
    if (!image) return;
    image->sprite = std::move(sprite);
    // The native size comes from the sprite, so the sprite is assigned first. The scale then
    // shrinks the result: 200 units wide shows as 60.
    image->SetNativeSize();
    Gift->transform()->SetLocalScale({BadgeScale, BadgeScale, BadgeScale});
    image->material.EnableKeyword("SHINE_ON");
    // One badge a cell: a page set up again restarts its shine rather than adding another.
    if (shine) shine->Kill(false);
    // A killed shine may have stopped partway, so the sweep is put back to its start.
    image->material.SetFloat("_ShineLocation", 0.f);
    // One loop lasts 10.3 seconds: a 0.3 second sweep, then the 10 second pause.
    shine = Tweens::NewSequence();
    shine->Append(DOMaterialFloat(image, "_ShineLocation", 1.f, ShineSeconds))
        ->AppendInterval(ShinePauseSeconds)
        ->SetLoops(-1)
        ->SetUpdate(true)
        ->SetOwner(Gift.get());
}
