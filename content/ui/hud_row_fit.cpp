/*
 * Compares the parent's width with the threshold each frame, moving only on change.
 */
#include "content/ui/hud_row_fit.hpp"

void HudRowFit::LateUpdate() {
    if (!row) return;
    const Vector2 place = row->ParentFrame().size.x >= wideEnough ? beside : below;
    if (row->anchoredPosition() != place) row->SetAnchoredPosition(place);
}
