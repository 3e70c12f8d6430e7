/*
 * Gathers the scene's blocking colliders as world-space shapes, derives the floor rectangle from
 * the surface's own transform and builds the shared mesh in NavigationSystem from both. The
 * surface registers as the mesh's builder, and OnDestroy uses that to decide whether the mesh goes
 * with it.
 */
#include "engine/navigation/nav_mesh_surface_2d.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/navigation_system.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"

namespace {
// The layer's range is checked before the shift, which would be undefined for a negative or too
// large layer.
bool Blocks(const Collider2D& c, uint32_t mask) {
    const GameObject* g = c.gameObject();
    // An agent's own body never blocks the floor it drives on.
    return c.isActiveAndEnabled() && !c.isTrigger() && g->layer >= 0 && g->layer < LayerMask::LayerCount &&
           (mask & (1u << g->layer)) != 0 && !c.GetComponentInParent<NavMeshAgent>();
}

// Handles boxes and circles; a collider of another type returns false and leaves no hole in the
// floor.
bool WorldShape(const Collider2D& c, NavShape& out) {
    const Transform* t = c.transform();
    const Vector3 scale = t->lossyScale();
    const Vector2 middle = t->TransformPoint(c.offset());
    if (const auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
        out = NavShape::Box(middle, {box->size().x * std::fabs(scale.x), box->size().y * std::fabs(scale.y)},
                            t->rotationZ());
        return true;
    }
    if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
        out = NavShape::Circle(middle, circle->radius() * std::max(std::fabs(scale.x), std::fabs(scale.y)));
        return true;
    }
    return false;
}
}  // namespace

bool NavMeshSurface2D::BuildNavMesh() {
    std::vector<NavShape> shapes;
    for (const Collider2D* c : FindObjectsOfType<Collider2D>()) {
        NavShape s;
        if (Blocks(*c, layerMask) && WorldShape(*c, s)) shapes.push_back(s);
    }
    const Vector3 scale = transform()->lossyScale();
    const Vector2 middle = transform()->TransformPoint(center);
    // Half the scaled size to either side of the middle: a size of 20 at scale 2 reaches 20 units
    // each way. The floor stays aligned to the axes, however the object is turned.
    const Vector2 half{size.x * std::fabs(scale.x) * 0.5f, size.y * std::fabs(scale.y) * 0.5f};

    NavigationSystem& nav = Engine::Current().System<NavigationSystem>();
    // Starts from the current settings so that the tile size and thread count are kept.
    NavMeshSettings settings = nav.Mesh().Settings();
    settings.agentRadius = agentRadius;
    settings.cellSize = cellSize;
    nav.Mesh().SetSettings(settings);
    // Set even if the build then fails, since Build drops the previous mesh in either case.
    nav.SetBuilder(this);
    if (nav.Mesh().Build(middle - half, middle + half, std::move(shapes))) return true;
    Debug::LogError("Navigation mesh of \"" + gameObject()->name + "\" not built: floor " + std::to_string(size.x) +
                    " x " + std::to_string(size.y) + ", cell size " + std::to_string(cellSize) + ", agent radius " +
                    std::to_string(agentRadius));
    return false;
}

void NavMeshSurface2D::OnDestroy() {
    auto* nav = Engine::Current().FindSystem<NavigationSystem>();
    // Another surface may have built the mesh since; then it is not this one's to clear.
    if (!nav || nav->Builder() != this) return;
    nav->Mesh().Clear();
    nav->SetBuilder(nullptr);
}
