#pragma once
// What every level scene holds around its arena: the sound manager (once), the camera, the player's
// tank with its target detector, the match controller with its labels and menus, the on-screen
// controls and the tap-to-start overlay.
#include <functional>

class GameController;

// Builds those parts into the scene being built; `beforeThePlayer` (may be empty) adds what must
// exist before the player's tank does. `levelText` is the level label's text ("Lv 1000" makes the
// match read its level from the scene name).
GameController* BuildMatchScene(const char* levelText, const std::function<void()>& beforeThePlayer = {});
