#pragma once
// The plain removable object: clearing it destroys its own scene object (at the end of the frame).
#include "engine/core/component.hpp"
#include "game/tanks/i_destroyable.hpp"

class BaseDestroyable : public Component, public IDestroyable {
public:
    void Destroy() override;
};
