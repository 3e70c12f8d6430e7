#pragma once
// The scene's navigation: one mesh, the obstacles that are enabled, and the surface that built the
// mesh. At the end of every frame it re-reads the obstacles' placements and rebuilds the tiles that
// they touched, so agents see the change from the next frame on.
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/navigation/nav_mesh_2d.hpp"

class NavMeshObstacle;
class NavMeshSurface2D;

class NavigationSystem : public EngineSystem {
public:
    NavMesh2D& Mesh() { return mesh; }
    const NavMesh2D& Mesh() const { return mesh; }

    // Called by an obstacle when it becomes active and enabled, and when it stops.
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);

    // The surface whose build the mesh holds; its destruction removes the mesh.
    const NavMeshSurface2D* Builder() const { return builder; }
    void SetBuilder(const NavMeshSurface2D* surface) { builder = surface; }

    void EndOfFrame() override;

private:
    NavMesh2D mesh;
    std::vector<NavMeshObstacle*> obstacles;
    const NavMeshSurface2D* builder = nullptr;
};
