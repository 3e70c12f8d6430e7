#pragma once
// A laser emitter: the root of a top orb (child 0) and a bottom orb (child 1) with a beam between
// them. Until the beam itself exists it carries only the start flag the level builder sets.
#include "engine/core/core.hpp"

class LaserOrb : public Component {
public:
    // True: the beam goes live at once; false: a warm-up runs first.
    bool StartImediately = true;
};
