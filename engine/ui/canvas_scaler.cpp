/*
 * Computes a canvas's scale factor, falling back to 1 for sizes that aren't positive.
 */
#include "engine/ui/canvas_scaler.hpp"

#include <cmath>

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.f;
    // 1600 × 600 against 800 × 600 gives logs 1 and 0; match 0.5 yields 2^0.5, about 1.41.
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}
