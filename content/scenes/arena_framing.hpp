#pragma once
// Keeps a framed arena whole on screen as the window changes shape: whenever the camera's screen
// size differs from the one the view was made for (a resize, a turn of the phone), or another
// component has rescaled the camera (the match's camera controller does at its start, for the 16:9
// screen it was authored for), the view is made again for the screen as it is.
#include "engine/core/core.hpp"
#include "engine/physics/bounds.hpp"

class ArenaFraming : public Component {
public:
    Bounds arena;
    float floorTop = 0;

    // Frames the arena now for the camera on this object.
    void Refit();
    void LateUpdate() override;

private:
    int framedWidth = -1;
    int framedHeight = -1;
    float framedSize = 0;
};
