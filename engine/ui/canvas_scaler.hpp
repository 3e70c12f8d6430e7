#pragma once
// Chooses a canvas's scale factor. ConstantPixelSize uses scaleFactor as given; ScaleWithScreenSize
// scales a layout made for referenceResolution to the screen, matching its width (match 0), its height
// (match 1) or a blend in between (taken in log space, so halving one side and doubling the other
// balances out at 0.5).
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0.f;
    float scaleFactor = 1.f;

    float ScaleFactorFor(Vector2 screenSize) const;
};
