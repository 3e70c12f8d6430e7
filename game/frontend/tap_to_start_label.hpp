#pragma once
// The overlay's "Tap to start" caption: text sizes follow the canvas but not the scale of the objects
// above them, so the caption resizes itself to pulse with its hint.
#include "engine/core/core.hpp"

class TapToStartLabel : public Component {
public:
    // The caption's font size at full scale; taken from its Text at start when left 0.
    int fullSize = 0;

    void Start() override;
    // After the frame's tweens, so the size matches the scale they left.
    void LateUpdate() override;
};
