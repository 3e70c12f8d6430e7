#pragma once
// Shakes the camera once, with one of the shaker's presets picked at random, as a blast first shows.
#include "engine/core/core.hpp"

class MediumExplode : public Component {
public:
    // Does nothing when the scene has no camera shaker or the shaker has no presets.
    void Start() override;
};
