#pragma once
// A short-lived marker that belongs to another object: it removes itself 10 s after its first frame,
// or on the first frame on which that object no longer exists.
#include "engine/core/core.hpp"

class Popup : public Component {
public:
    Ref<GameObject> Target;

    // Schedules the object's own removal 10 s of game time later.
    void Start() override;
    // An unset Target counts as gone.
    void Update() override;
};
