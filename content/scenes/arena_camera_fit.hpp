#pragma once
// Frames a built arena with the orthographic camera: the whole arena, border walls included, as
// large as the screen's shape allows (bars of background on the sides of a wide screen, above and
// below on a tall one), with a band at the top of the screen left to the level and counter labels.
// The band may cover the top border wall but never the floor, so no tank is ever under a label.
#include "engine/physics/bounds.hpp"
#include "engine/render/camera.hpp"

class ArenaCameraFit {
public:
    // The screen shape assumed when the camera has no screen yet.
    static constexpr float ReferenceAspect = 16.f / 9.f;
    // Share of the screen height, from the top, taken by the labels (their bottom edge is 110 of the
    // canvas's 1080 reference pixels down).
    static constexpr float LabelBand = 110.f / 1080.f;

    struct View {
        Vector2 centre;
        float orthographicSize = 0;
    };

    // The view that shows `arena` whole on a screen `aspect` wide for 1 high, below the label band
    // from `floorTop` down.
    static View Frame(const Bounds& arena, float floorTop, float aspect = ReferenceAspect);
    // Frames the arena base placed in the running scene (its "Border" walls and its "Navmesh" floor)
    // for the camera's screen; false, leaving the camera as it was, when the scene holds no arena base.
    static bool Apply(Camera& camera);
};
