/*
 * Rescales the camera's orthographic size once from its pixel size; an exact 16:9 screen leaves it
 * unchanged.
 */
#include "game/match/camera_controller.hpp"

void CameraController::Start() {
    cam = GetComponent<Camera>();
    if (!cam) return;
    float width = static_cast<float>(cam->pixelWidth());
    float height = static_cast<float>(cam->pixelHeight());
    float aspect = width / height;
    constexpr float Wide = 16.f / 9.f;
    // At 2400 x 1080 the aspect is about 2.22, so the size is multiplied by 1920 / 2400 = 0.8.
    if (aspect > Wide) cam->orthographicSize *= 1920.f / width;
    else if (aspect != Wide) cam->orthographicSize *= 1080.f / height;
}
