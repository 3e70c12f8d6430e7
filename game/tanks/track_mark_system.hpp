#pragma once
// Lays caterpillar marks behind a tank: each track gets a new mark every MarkSpacing units of its
// template speed, so marks come at a steady rate while the component is enabled. The marks are
// records in the scene's TrackMarkRing for the TrackMark template, not objects of their own.
#include "engine/core/core.hpp"
#include "game/tanks/track_mark_ring.hpp"

class TrackMarkSystem : public Component {
public:
    // World units of travel between two marks of one track.
    static constexpr float MarkSpacing = 0.064f;

    Ref<GameObject> TrackMark;
    Ref<GameObject> LeftTrackMark;
    Ref<GameObject> RightTrackMark;
    // Set on the template; the system does not change it.
    float moveSpeed = 0;
    float lTrackMarkDistance = 0;
    float rTrackMarkDistance = 0;

    void Update() override;

private:
    void Lay(const Ref<GameObject>& track, float& distance);

    Ref<TrackMarkRing> ring;
};
