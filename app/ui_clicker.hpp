#pragma once
// Presses drawn buttons the way a finger does: the pointer goes down on the middle of the button in
// one frame and comes up there in the next, through the input system, so the UI's own hit test
// decides what is pressed.
#include <optional>
#include <string>

#include "engine/core/core.hpp"

class UiClicker {
public:
    // The middle of `button` in screen pixels when a press there would reach it now: it is active,
    // its button is interactable, and nothing else is drawn over that point.
    static std::optional<Vector2> PressPoint(GameObject* button);
    // The active object named `name`, or, with `under`, the first one of that name below it.
    static GameObject* Find(const std::string& name, GameObject* under = nullptr);

    // Puts the pointer down on `button`; false when it cannot be pressed now or a press is under way.
    bool Click(GameObject* button);
    // Call before each frame: lifts the pointer put down for the last frame.
    void BeforeFrame();
    bool Busy() const { return down.has_value(); }

private:
    std::optional<Vector2> down;
};
