#pragma once
// The tap-to-start overlay of a level scene: a dimmed screen over the arena with a pulsing
// "Tap to start" ribbon and a line telling keyboard and gamepad players their keys.
class GameController;
class GameObject;

class TapToStartOverlay {
public:
    // Builds the overlay, inactive, into the scene being built and returns it for the match's
    // TapToStart. Call after the match's on-screen controls exist: the overlay hides their stick.
    static GameObject* Build(const GameController& match);
};
