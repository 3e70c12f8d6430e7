#pragma once
// Builds the scene's navigation mesh: a floor rectangle around this object, minus every solid
// (non-trigger) box and circle collider on the chosen layers, kept `agentRadius` clear of them.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/layer_mask.hpp"

class NavMeshSurface2D : public Component {
public:
    Vector2 center;                              // floor centre in the object's local space
    Vector2 size{10, 10};                        // floor size in local units (the object's turn is ignored)
    uint32_t layerMask = LayerMask::Everything;  // layers whose colliders block
    float agentRadius = 0.3f;
    float cellSize = 0.1f;

    // Replaces the scene's mesh with a fresh build from the colliders as they are now. Agents re-plan
    // on their next step. False, with an error in the log, when the floor is empty or too large.
    bool BuildNavMesh();

    void OnDestroy() override;
};
