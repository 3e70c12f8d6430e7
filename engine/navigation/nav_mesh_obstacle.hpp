#pragma once
// An area that agents' paths avoid while the component is enabled on an active object: a box or a
// circle that moves, turns and scales with its object. Changes take effect at the end of the frame.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/navigation/nav_shape.hpp"

enum class NavMeshObstacleShape { Box, Circle };

class NavMeshObstacle : public Component {
public:
    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
    Vector3 center;         // in the object's local space
    Vector3 size{1, 1, 1};  // box, in local units
    float radius = 0.5f;    // circle, in local units, scaled by the larger of x and y

    NavMeshObstacle() = default;
    // The copy blocks on its own once it is enabled.
    NavMeshObstacle(const NavMeshObstacle& other);

    // The blocked area in world space at the object's current placement.
    NavShape WorldShape() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;
    int meshId = 0;
    NavShape registered;
};
