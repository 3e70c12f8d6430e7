#include "engine/navigation/navigation_system.hpp"

#include <algorithm>

#include "engine/navigation/nav_mesh_obstacle.hpp"

void NavigationSystem::AddObstacle(NavMeshObstacle& o) {
    o.registered = o.WorldShape();
    o.meshId = mesh.AddObstacle(o.registered);
    obstacles.push_back(&o);
}

void NavigationSystem::RemoveObstacle(NavMeshObstacle& o) {
    auto it = std::find(obstacles.begin(), obstacles.end(), &o);
    if (it == obstacles.end()) return;
    mesh.RemoveObstacle(o.meshId);
    o.meshId = 0;
    obstacles.erase(it);
}

void NavigationSystem::EndOfFrame() {
    // Moves smaller than a quarter cell rarely change which cells are blocked; they wait until
    // they add up, so that a jittering obstacle does not rebuild its tiles every frame.
    const float tolerance = mesh.Settings().cellSize * 0.25f;
    for (NavMeshObstacle* o : obstacles) {
        const NavShape now = o->WorldShape();
        if (now.Near(o->registered, tolerance)) continue;
        o->registered = now;
        mesh.MoveObstacle(o->meshId, now);
    }
    mesh.Update();
}
