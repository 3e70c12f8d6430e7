#pragma once
// Hands the player's stick and fire button to the bot: before each frame it looks at the scene and
// feeds the input system exactly what a gamepad would (left stick, A button).
#include "app/bot_brain.hpp"

class AutoplayBot {
public:
    AutoplayBot();
    // Looks and decides; the input is applied at the start of the next frame.
    void BeforeFrame();

private:
    BotBrain brain;
    bool fireHeld = false;
};
