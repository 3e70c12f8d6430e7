/*
 * Sets up an engine with one navigation surface and offers helpers to add walls and agents, step
 * frames and measure the result. The constructor leaves the mesh unbuilt, so a test can place its
 * walls before calling BuildNavMesh. Run turns frames into a trail of positions, which
 * ClosestApproach compares with a wall.
 */
#pragma once
// A small arena for agent tests: a 12 x 6 floor from (0, 0) to (12, 6), walls on their own layer.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/navigation/nav_mesh_surface_2d.hpp"
#include "engine/navigation/navigation_system.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"

struct NavScene {
    static constexpr int WallLayer = 8;

    // Being a member, the engine exists before the constructor body runs and creates objects.
    Engine engine;
    NavMeshSurface2D* surface = nullptr;

    NavScene() {
        GameObject* g = GameObject::Create("Navmesh");
        // The surface is centred on its object, so (6, 3) with size 12 x 6 covers (0, 0) to (12,
        // 6).
        g->transform()->SetPosition({6, 3, 0});
        surface = g->AddComponent<NavMeshSurface2D>();
        surface->size = {12, 6};
        surface->layerMask = 1u << WallLayer;
    }

    NavMesh2D& Mesh() { return engine.System<NavigationSystem>().Mesh(); }

    GameObject* Wall(Vector2 center, Vector2 size, int layer = WallLayer) {
        GameObject* g = GameObject::Create("Wall");
        g->layer = layer;
        g->transform()->SetPosition(center);
        g->AddComponent<BoxCollider2D>()->SetSize(size);
        return g;
    }

    // The wall across x = 6 that leaves a 1.5-unit gap at the top (y 4.5 to 6).
    GameObject* SplitWall() { return Wall({6, 2.25f}, {0.4f, 4.5f}); }

    NavMeshAgent* Agent(Vector2 at) {
        GameObject* g = GameObject::Create("Agent");
        g->transform()->SetPosition(at);
        NavMeshAgent* a = g->AddComponent<NavMeshAgent>();
        a->updateRotation = false;
        return a;
    }

    // Steps `frames` frames, recording where the agent is after each.
    std::vector<Vector2> Run(NavMeshAgent* agent, int frames) {
        std::vector<Vector2> trail;
        for (int i = 0; i < frames; ++i) {
            engine.Step();
            trail.push_back(agent->transform()->position());
        }
        return trail;
    }

    // Also true when there is no mesh at all, since the query then fails.
    bool Blocked(Vector2 p) {
        Vector2 nearest;
        return !Mesh().FindNearestPoint(p, nearest) || Vector2::Distance(nearest, p) > 0.01f;
    }
};

// Distance from `p` to an axis-aligned box.
inline float DistanceToBox(Vector2 p, Vector2 center, Vector2 size) {
    // Clamping at 0 makes a point inside the box 0 away. For the split wall, (5.5, 3) gives dx =
    // 0.5 - 0.2 = 0.3 and dy = 0, so 0.3.
    const float dx = std::max(std::fabs(p.x - center.x) - size.x / 2, 0.f);
    const float dy = std::max(std::fabs(p.y - center.y) - size.y / 2, 0.f);
    return std::sqrt(dx * dx + dy * dy);
}

inline float ClosestApproach(const std::vector<Vector2>& trail, Vector2 center, Vector2 size) {
    // An empty trail returns 1e9 and would pass any minimum-distance check.
    float best = 1e9f;
    for (Vector2 p : trail) best = std::min(best, DistanceToBox(p, center, size));
    return best;
}
