#pragma once
// Names the game's object layers (game/core/layers.hpp) in the physics layer table.
class GameLayers {
public:
    // Safe to call more than once.
    static void Register();
};
