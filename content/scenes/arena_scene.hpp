#pragma once
// The generic arena scene "test": the level builder ("Level Deserialize"), the player's tank
// ("Cannon"), the match controller with its labels, and the camera. A data level is built into it.
void RegisterArenaScene();
