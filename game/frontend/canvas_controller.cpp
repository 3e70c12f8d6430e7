/*
 * Reads the camera's size once at start; if either reference is unset, nothing changes.
 */
#include "game/frontend/canvas_controller.hpp"

void CanvasController::Start() {
    if (!cam || !canvasScaler) return;
    canvasScaler->referenceResolution = {static_cast<float>(cam->pixelWidth()), static_cast<float>(cam->pixelHeight())};
}
