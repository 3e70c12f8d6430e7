#include "game/match/spawn_placement.hpp"

#include <cmath>
#include <vector>

#include "engine/navigation/navigation_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "game/core/layers.hpp"

namespace {
// Rings around the wanted spot, this far apart, each tried at this many headings.
constexpr float RingStep = 0.5f;
constexpr int Headings = 16;
// How far a spot may lie from the mesh and still count as on it.
constexpr float OnMesh = 0.05f;
// Room kept around the tank's body: walls, crates, tanks and beams.
constexpr float Elbow = 1.25f;
constexpr uint32_t Blocking =
    Physics2D::DefaultRaycastLayers & ~Layers::Bit(Layers::PlayerBullet) & ~Layers::Bit(Layers::EnemyBullet);

bool IsFree(Vector2 spot, float radius, const GameObject* tank) {
    for (Collider2D* other : Physics2D::OverlapCircleAll(spot, radius * Elbow, Blocking)) {
        const Transform* owner = other->gameObject()->transform();
        if (owner != tank->transform() && !owner->IsChildOf(tank->transform())) return false;
    }
    return true;
}

bool Reachable(const NavMesh2D& mesh, Vector2 from, Vector2 spot) {
    Vector2 nearest;
    if (!mesh.FindNearestPoint(spot, nearest) || Vector2::Distance(nearest, spot) > OnMesh) return false;
    std::vector<Vector2> corners;
    return mesh.FindPath(from, spot, corners) == NavPathStatus::Complete;
}

// The heading of turn `k` on a ring: straight away from the player, then alternately either side.
Vector2 Heading(Vector2 away, int k) {
    const float step = 360.f / Headings * static_cast<float>((k + 1) / 2) * (k % 2 ? 1.f : -1.f);
    const float turn = step * Mathf::Deg2Rad;
    return {away.x * std::cos(turn) - away.y * std::sin(turn), away.x * std::sin(turn) + away.y * std::cos(turn)};
}
}  // namespace

std::optional<Vector2> SpawnPlacement::MoveAwayFrom(Vector2 wanted, Vector2 player, float radius,
                                                    const GameObject* tank) {
    if (Vector2::Distance(wanted, player) >= Clearance) return std::nullopt;
    const NavMesh2D& mesh = Engine::Current().System<NavigationSystem>().Mesh();
    Vector2 from;
    if (!mesh.FindNearestPoint(wanted, from)) return std::nullopt;
    Vector2 away = wanted - player;
    away = away.magnitude() > 1e-4f ? away.normalized() : Vector2{0, 1};
    Physics2D::SyncTransforms();
    for (float ring = RingStep; ring <= Reach; ring += RingStep) {
        for (int k = 0; k < Headings; ++k) {
            const Vector2 spot = wanted + Heading(away, k) * ring;
            if (Vector2::Distance(spot, player) < Clearance) continue;
            if (IsFree(spot, radius, tank) && Reachable(mesh, from, spot)) return spot;
        }
    }
    return std::nullopt;
}
