/*
 * Turns the component's local box or circle into a world-space shape and has NavigationSystem
 * track the component from OnEnable to OnDisable.
 */
#include "engine/navigation/nav_mesh_obstacle.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/navigation/navigation_system.hpp"

// Leaves `meshId` and `registered` at their defaults, so the copy does not share the original's
// registration.
NavMeshObstacle::NavMeshObstacle(const NavMeshObstacle& other)
    : Component(other), shape(other.shape), center(other.center), size(other.size), radius(other.radius) {}

NavShape NavMeshObstacle::WorldShape() const {
    const Transform* t = transform();
    // Sizes use the absolute scale, so a mirrored object keeps a positive extent.
    const Vector3 scale = t->lossyScale();
    const Vector2 middle = t->TransformPoint(center);
    if (shape == NavMeshObstacleShape::Circle)
        return NavShape::Circle(middle, radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
    return NavShape::Box(middle, {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)}, t->rotationZ());
}

void NavMeshObstacle::OnEnable() { Engine::Current().System<NavigationSystem>().AddObstacle(*this); }

void NavMeshObstacle::OnDisable() {
    // The system may already be gone, hence the null check.
    if (auto* nav = Engine::Current().FindSystem<NavigationSystem>()) nav->RemoveObstacle(*this);
}
