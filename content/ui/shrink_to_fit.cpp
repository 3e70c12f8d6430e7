/*
 * Recomputes one uniform scale from the parent's and the rectangle's own size, on enabling and
 * after each frame's updates.
 */
#include "content/ui/shrink_to_fit.hpp"

#include <algorithm>

#include "engine/ui/rect_transform.hpp"

void ShrinkToFit::Fit() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    Vector2 room = rect->ParentFrame().size, own = rect->size();
    // An empty size would divide by zero or scale to nothing, so the last scale stays.
    if (own.x <= 0 || own.y <= 0 || room.x <= 0 || room.y <= 0) return;
    // Size 900 × 700 in a room of 1200 × 560 gives min(1, 1.33, 0.8) = 0.8.
    float scale = std::min({1.f, room.x / own.x, room.y / own.y});
    rect->SetLocalScale({scale, scale, 1});
}
