#pragma once
// Makes a canvas lay itself out in screen pixels: its scaler's reference resolution becomes the
// camera's pixel size before the first frame.
#include "engine/core/core.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas_scaler.hpp"

class CanvasController : public Component {
public:
    Ref<Camera> cam;
    Ref<CanvasScaler> canvasScaler;

    void Start() override;
};
