#include "content/ui/health_hud.hpp"

#include "content/art/palette.hpp"
#include "content/ui/hud_row_fit.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/ui/anchors.hpp"
#include "game/tanks/player_health_hud.hpp"

namespace {
constexpr Vector2 MiddleLeft{0, 0.5f};
// The row of heart, bar and number, in canvas units, and its two places from the top-left corner:
// in the top band right of the level caption ("Lv 32" ends near 190), or under the caption and the top buttons.
constexpr Vector2 RowSize{312, 76};
constexpr Vector2 Beside{230, -70};
constexpr Vector2 Below{40, -200};
// The pause button's left edge lies this far left of the middle; the row keeps a gap before it.
constexpr float PauseReach = 142;
constexpr float Gap = 24;
constexpr Vector2 HeartAt{38, 0};
constexpr Vector2 HeartSize{72, 72};
constexpr Vector2 BarAt{198, 0};
constexpr Vector2 BarSize{228, 56};
constexpr int NumberSize = 42;
constexpr Vector2 NumberDrop{2, -3};

Image* BarLayer(const char* sprite, Transform* row) {
    Image* layer = UiKit::Picture(sprite, row, MiddleLeft, BarAt, BarSize);
    layer->type = Image::Type::Filled;
    layer->fillMethod = FillMethod::Horizontal;
    layer->fillOrigin = FillOrigin::Left;
    layer->raycastTarget = false;
    return layer;
}
}  // namespace

void HealthHud::Build(Transform* hud) {
    RectTransform* rect = UiKit::Rect("Health HUD", hud, Anchors::TopLeft, Beside, RowSize);
    rect->pivot = {0, 0.5f};
    Transform* row = rect->transform();
    UiKit::Picture("hud_heart", row, MiddleLeft, HeartAt, HeartSize)->raycastTarget = false;
    UiKit::Picture("healthbar_back", row, MiddleLeft, BarAt, BarSize)->raycastTarget = false;
    auto* health = row->gameObject()->AddComponent<PlayerHealthHud>();
    health->trail = BarLayer("healthbar_trail", row);
    health->fill = BarLayer("healthbar_fill", row);
    // The number reads on every colour of the fill over a dark drop copy of itself.
    health->numberShadow = UiKit::Label("", row, MiddleLeft, BarAt + NumberDrop, BarSize, NumberSize, Palette::Ink);
    health->number = UiKit::Label("", row, MiddleLeft, BarAt, BarSize, NumberSize);
    auto* fit = row->gameObject()->AddComponent<HudRowFit>();
    fit->row = rect;
    fit->beside = Beside;
    fit->below = Below;
    fit->wideEnough = 2 * (Beside.x + RowSize.x + Gap + PauseReach);
}
