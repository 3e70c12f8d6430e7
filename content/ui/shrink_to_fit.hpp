#pragma once
// Keeps a UI rectangle inside its parent's: when the parent is too small for it (a short landscape
// screen), the rectangle is scaled down about its pivot until it fits; it is never scaled up.
#include "engine/core/core.hpp"

class ShrinkToFit : public Component {
public:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();
};
