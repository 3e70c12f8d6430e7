/*
 * Builds the background in drawing order: a flat colour over the whole canvas, a faint light on
 * top of it, then the title if asked for. It adds plain child objects and keeps no state. None of
 * its images takes touches, so they do not get in the way of the screen's buttons.
 */
#include "content/ui/menu_backdrop.hpp"

#include "content/art/palette.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/ui/anchors.hpp"

namespace {
constexpr Color Back = Color::Hex(0x15232B);
constexpr Color Light = Color::Hex(0x3E6272, 0.55f);

void AddTitle(Transform* canvas) {
    RectTransform* title = UiKit::Rect("Title", canvas, Anchors::Top, {0, -150}, {1400, 200});
    // Built before the gold copy, which covers it except for a shadow 6 units right and 8 down.
    UiKit::Label("TANK BATTLE", title->transform(), Anchors::Centre, {6, -8}, {1400, 200}, 150, Palette::Shadow);
    UiKit::Label("TANK BATTLE", title->transform(), Anchors::Centre, {0, 0}, {1400, 200}, 150, Palette::Gold);
    Image* body = UiKit::Picture("tank_player1_body", canvas, Anchors::Centre, {0, 110}, {170, 170});
    body->raycastTarget = false;
    // Same size and centre as the body it is parented to, so the two sprites line up.
    UiKit::Picture("tank_player1_barrel", body->transform(), Anchors::Centre, {0, 0}, {170, 170})->raycastTarget =
        false;
}
}  // namespace

void MenuBackdrop::Build(Transform* canvas, Title title) {
    RectTransform* back = UiKit::Stretched("Backdrop", canvas);
    back->gameObject()->AddComponent<Image>(nullptr, Back)->raycastTarget = false;
    UiKit::Picture("soft_circle", canvas, Anchors::Centre, {0, 60}, {1700, 1100}, Light)->raycastTarget = false;
    if (title == Title::Large) AddTitle(canvas);
}
