/*
 * Advances both track distances by this frame's travel, then lets Lay drop a mark for a track once
 * it is past the spacing.
 */
#include "game/tanks/track_mark_system.hpp"

#include <cmath>

void TrackMarkSystem::Update() {
    if (moveSpeed > 0.01f || moveSpeed < -0.01f) {
        float travelled = std::fabs(moveSpeed) * Time::deltaTime;
        lTrackMarkDistance += travelled;
        rTrackMarkDistance += travelled;
    }
    Lay(LeftTrackMark, lTrackMarkDistance);
    Lay(RightTrackMark, rTrackMarkDistance);
}

void TrackMarkSystem::Lay(const Ref<GameObject>& track, float& distance) {
    if (distance <= MarkSpacing) return;
    if (TrackMark && track) {
        if (!ring || ring->gameObject()->isDestroyRequested()) ring = TrackMarkRing::For(TrackMark.get());
        ring->Lay(track->transform()->position(), transform()->eulerAngles().z);
    }
    // Starts again from zero even when no mark could be laid, so no backlog builds up.
    distance = 0;
}
