#pragma once
// Puts a row of the in-game UI beside the level caption, in the top band, where the canvas is wide
// enough for it to end short of the pause button; on narrower (portrait) screens it goes under the
// caption instead, where the framed arena leaves room.
#include "engine/core/core.hpp"
#include "engine/ui/rect_transform.hpp"

class HudRowFit : public Component {
public:
    Ref<RectTransform> row;
    // Anchored positions of the row in the two places.
    Vector2 beside;
    Vector2 below;
    // Canvas width from which the row fits beside the caption.
    float wideEnough = 0;

    void LateUpdate() override;
};
