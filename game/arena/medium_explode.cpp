/*
 * Draws a random preset index for the CameraShaker, returning early when there is none to draw.
 */
#include "game/arena/medium_explode.hpp"

#include "engine/render/camera_shaker.hpp"

void MediumExplode::Start() {
    CameraShaker* shaker = CameraShaker::Instance();
    if (!shaker || shaker->ShakePresets.empty()) return;
    shaker->Shake(Random::Range(0, static_cast<int>(shaker->ShakePresets.size())));
}
