/*
 * Works out the camera view for an arena and applies it. Apply measures the walls and floor in the
 * running scene and stores the result in an ArenaFraming on the camera, whose Refit calls back
 * into Frame.
 */
#include "content/scenes/arena_camera_fit.hpp"

#include <algorithm>

#include "content/scenes/arena_framing.hpp"
#include "engine/core/core.hpp"
#include "engine/navigation/nav_mesh_surface_2d.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "game/core/object_names.hpp"

ArenaCameraFit::View ArenaCameraFit::Frame(const Bounds& arena, float floorTop, float aspect) {
    const Vector3 low = arena.min();
    const float belowBand = floorTop - low.y;
    View view;
    // The largest need wins: floor and bottom border below the band, full width, or full height.
    // At 16:9, an arena 20 wide and 11 high with 10 units below floorTop needs 5.57, 5.63 and 5.5,
    // so width decides. The aspect must be above zero.
    view.orthographicSize =
        std::max({belowBand / (2 * (1 - LabelBand)), arena.size.x / (2 * aspect), arena.size.y / 2});
    // The part of the screen under the band is centred on the floor and the bottom border.
    view.centre = {arena.center.x, (low.y + floorTop) / 2 + view.orthographicSize * LabelBand};
    return view;
}

bool ArenaCameraFit::Apply(Camera& camera) {
    GameObject* border = GameObject::Find(ObjectNames::Border);
    GameObject* navmesh = GameObject::Find(ObjectNames::Navmesh);
    auto* floor = navmesh ? navmesh->GetComponent<NavMeshSurface2D>() : nullptr;
    if (!border || !floor) return false;
    std::vector<BoxCollider2D*> walls = border->GetComponentsInChildren<BoxCollider2D>();
    if (walls.empty()) return false;
    // Starts from a real wall, not from zero, so an arena away from the origin is not stretched to
    // include it.
    Vector3 low = walls.front()->bounds().min(), high = walls.front()->bounds().max();
    for (BoxCollider2D* wall : walls) {
        const Bounds b = wall->bounds();
        low = {std::min(low.x, b.min().x), std::min(low.y, b.min().y), 0};
        high = {std::max(high.x, b.max().x), std::max(high.y, b.max().y), 0};
    }
    const float floorTop =
        navmesh->transform()->TransformPoint({floor->center.x, floor->center.y + floor->size.y / 2, 0}).y;
    // Reuses the component so that framing again does not add a second one.
    auto* framing = camera.gameObject()->GetComponent<ArenaFraming>();
    if (!framing) framing = camera.gameObject()->AddComponent<ArenaFraming>();
    framing->arena = Bounds{(low + high) * 0.5f, high - low};
    framing->floorTop = floorTop;
    framing->Refit();
    return true;
}
