#pragma once
// A still scene that shows every kind of drawing the game uses, with the game's own art: floor,
// sliced walls, crates, every tank with its turret, bullets, muzzle flash, track marks, pickups (one
// pulsed by an animator), laser beams (line renderers) and switches, shield, bomb blast, particle
// effects, the aim marker, and over it the interface (buttons, icons, text, stars, fills, controls).
// It is the documented drawing example (docs/drawing-example.md) and the scene of its test.
class DrawingExample {
public:
    // Builds the scene in the current engine: a main camera showing 2.4 world units above and below
    // its centre and a canvas laid out for 1280 × 720.
    static void Build();
};
