#pragma once
// The game's object layers, named for the physics layer table. Walls and crates share "Wall": the
// navigation mesh is cut by that layer and bullets treat it as solid.
class GameLayers {
public:
    static constexpr int Wall = 8;

    // Names the layers; safe to call more than once.
    static void Register();
};
