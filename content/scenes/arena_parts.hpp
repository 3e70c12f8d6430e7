#pragma once
// Pieces every scene with a playable arena shares: the camera, the player's tank "Cannon" with its
// target detector, and the on-screen stick and fire button.
class GameObject;

class ArenaParts {
public:
    // Half the visible height until a level frames its own arena.
    static constexpr float CameraSize = 7.8f;

    static void AddCamera();
    // The player's tank and the detector that finds its targets around the camera.
    static GameObject* AddCannon();
    // The stick (left half of the screen) and fire button (bottom right), wired to the Cannon's
    // controller and, when one exists, to the match controller, which shows them while it plays.
    // Returned inactive.
    static GameObject* AddControls();
};
