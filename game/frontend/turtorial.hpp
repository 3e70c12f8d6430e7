#pragma once
// The tutorial scene's controller: starts the tutorial match itself (the scene is not reached through
// the level path), remembers under "tut" that the tutorial was opened, and sweeps a hand across the
// stick once to show how to steer.
#include "engine/core/core.hpp"
#include "game/tanks/tank.hpp"

class Turtorial : public Component {
public:
    Ref<GameObject> TurtorialCanvas, CenterAndHand, LeftCanvas, RightCanvas, AtkBtn, RightHand, Dummy1, Dummy2;
    // The hand's starting world x.
    float baseCenterAndHandPosX = 0.f;
    float baseRightHandSize = 0.f;
    Ref<Tank> tank;

    // Plays level 1 (through the loading screen's level path).
    void NextLevel();

    // Starts the match at speed 1, stores "tut" = 1 and plays the hand's sweep on unscaled time;
    // the right-hand hint hides when the sweep ends.
    void Start() override;
};
