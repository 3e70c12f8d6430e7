#pragma once
// Fits the arena camera to the screen once, at start: screens wider than 16:9 are fitted by their
// width and narrower ones by their height, taking 1920 x 1080 as the authored screen.
#include "engine/core/core.hpp"
#include "engine/render/camera.hpp"

class CameraController : public Component {
public:
    Ref<Camera> cam;

    // Scales the orthographic size of the camera on this object by the screen's pixel size.
    void Start() override;
};
