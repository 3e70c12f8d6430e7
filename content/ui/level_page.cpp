/*
 * Builds the level picker's page template in code and hands out its CellView. Template looks the
 * page up by path first and builds it only when none is found. BuildPage makes the root, fills the
 * ContentController's Slots, then adds the marker and badge, both hidden. Slot and Stars store the
 * objects they make in the fields of the slot's LevelSlot, which is why Stars needs that component
 * to exist already.
 */
#include "content/ui/level_page.hpp"

#include <string>

#include "content/art/palette.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/anchors.hpp"
#include "game/frontend/cell_view.hpp"
#include "game/frontend/content_controller.hpp"
#include "game/frontend/level_slot.hpp"

namespace {
constexpr Vector2 SlotSize{270, 280};
constexpr float ColumnStep = 330;
constexpr float RowY = 165;
// Added to the whole width and height, so the marker reaches 20 units beyond each side of a slot.
constexpr float MarkerGrow = 40;

GameObject* Stars(Transform* slot, LevelSlot* level) {
    RectTransform* row = UiKit::Rect("Star Place Holder", slot, Anchors::Centre, {0, -88}, {240, 80});
    Ref<GameObject>* earned[] = {&level->Star1, &level->Star2, &level->Star3};
    for (int i = 0; i < 3; ++i) {
        // Gives x of -72, 0 and 72, with the middle star raised by 10.
        Vector2 at{(i - 1) * 72.f, i == 1 ? 10.f : 0.f};
        Image* holder = UiKit::Picture("star_empty", row->transform(), Anchors::Centre, at, {66, 66});
        holder->raycastTarget = false;
        // A child of the empty star at the same size: it covers the empty one while active and
        // uncovers it when hidden.
        Image* star = UiKit::Picture("star_filled", holder->transform(), Anchors::Centre, {0, 0}, {66, 66});
        star->raycastTarget = false;
        star->gameObject()->name = "Star" + std::to_string(i + 1);
        *earned[i] = star->gameObject();
    }
    return row->gameObject();
}

GameObject* Slot(Transform* page, int index) {
    // Columns fall at -495, -165, 165 and 495; index 6, for example, is the third column of the
    // lower row, at x 165 and y -165.
    float x = (static_cast<float>(index % 4) - 1.5f) * ColumnStep;
    float y = index < 4 ? RowY : -RowY;
    RectTransform* slot = UiKit::Rect("Slot " + std::to_string(index + 1), page, Anchors::Centre, {x, y}, SlotSize);
    auto* level = slot->gameObject()->AddComponent<LevelSlot>();

    RectTransform* backRect = UiKit::Stretched("Background", slot->transform());
    auto* back = backRect->gameObject()->AddComponent<Image>(SpriteLibrary::Get("level_slot"));
    back->type = Image::Type::Sliced;

    RectTransform* lockRect = UiKit::Stretched("Lock", slot->transform());
    auto* lock = lockRect->gameObject()->AddComponent<Image>(SpriteLibrary::Get("level_slot_locked"));
    lock->type = Image::Type::Sliced;
    // Lets taps through to the background, which is the button's target graphic.
    lock->raycastTarget = false;
    UiKit::Picture("icon_lock", lockRect->transform(), Anchors::Centre, {0, 6}, {112, 112}, Color{1, 1, 1, 0.85f})
        ->raycastTarget = false;

    Text* number = UiKit::Label("1", slot->transform(), Anchors::Centre, {0, 28}, {250, 150}, 112, Palette::White);
    number->gameObject()->name = "Level Number";

    level->BackgroundImg = backRect->gameObject();
    level->Background = back->sprite;
    level->Lock = lockRect->gameObject();
    level->LockSprite = lock->sprite;
    level->text = number;
    level->LevelNumber = number->gameObject();
    level->StarPlaceHolder = Stars(slot->transform(), level);
    auto* button = slot->gameObject()->AddComponent<Button>();
    button->targetGraphic = back;
    return slot->gameObject();
}

CellView* BuildPage() {
    GameObject* root = Templates::Create(LevelPage::Path, "Level Page");
    auto* rect = root->AddComponent<RectTransform>();
    // Pinned to the parent's left edge and stretched over its full height. Both anchors share one
    // x, so sizeDelta.x is the real width, while the zero keeps the height equal to the parent's.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {0, 1};
    rect->sizeDelta = {LevelPage::Size.x, 0};
    auto* content = root->AddComponent<ContentController>();
    // Pushed in index order, so Slots[0] is the top left slot and Slots[7] the bottom right.
    for (int i = 0; i < 8; ++i) content->Slots.push_back(Slot(root->transform(), i));

    // Created after the slots, so it draws over them; it must not be a raycast target, or it would
    // take the taps meant for the slot below.
    Image* marker = UiKit::Picture("slot_marker", root->transform(), Anchors::Centre, {0, 0},
                                   SlotSize + Vector2{MarkerGrow, MarkerGrow});
    marker->gameObject()->name = "Current Level";
    marker->raycastTarget = false;
    marker->gameObject()->SetActive(false);
    content->CurrentLevel = marker->gameObject();

    Image* gift = UiKit::Picture("badge_elite", root->transform(), Anchors::Centre, {0, 0}, {400, 400});
    gift->gameObject()->name = "Gift";
    gift->raycastTarget = false;
    gift->gameObject()->SetActive(false);
    content->Gift = gift->gameObject();
    content->EliteTank = SpriteLibrary::Get("badge_elite");
    content->BossTank = SpriteLibrary::Get("badge_boss");
    return root->AddComponent<CellView>();
}
}  // namespace

CellView* LevelPage::Template() {
    if (GameObject* existing = Resources::LoadTemplate(Path)) return existing->GetComponent<CellView>();
    return BuildPage();
}
