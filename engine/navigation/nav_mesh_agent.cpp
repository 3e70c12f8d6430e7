/*
 * Keeps a path to the destination and moves the object along it. Plan fills `path` and sets `next`
 * to the first corner still ahead, so the current leg runs from `path[next - 1]` to `path[next]`,
 * and the path is used up once `next` reaches its size. Update first compares mesh versions and
 * checks for drift, re-planning where needed, and then lets Advance set the speed, move the object
 * and turn it.
 */
#include "engine/navigation/nav_mesh_agent.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/navigation/navigation_system.hpp"

namespace {
constexpr float ReachedTolerance = 1e-3f;
constexpr float DriftReplanInterval = 0.25f;  // seconds of game time between re-plans for drifting

// The projection is clamped to the segment's ends: for a = (0, 0), b = (4, 0) and p = (6, 0), t is
// cut from 1.5 to 1 and the distance is 2. A segment of no length gives the distance to `a`.
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    const float t = len2 > 0 ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
    return Vector2::Distance(p, a + ab * t);
}
}  // namespace

bool NavMeshAgent::SetDestination(Vector3 destinationPoint) {
    target = destinationPoint;
    // Stays set even if planning fails, so Update tries again once the mesh changes.
    wantsPath = true;
    return Plan();
}

bool NavMeshAgent::Plan() {
    NavMesh2D& mesh = Engine::Current().System<NavigationSystem>().Mesh();
    const Vector2 from = transform()->position();
    status = mesh.FindPath(from, target, path);
    // Recorded on failure too; otherwise Update would see a version mismatch and plan again on
    // each frame.
    plannedVersion = mesh.Version();
    driftCooldown = DriftReplanInterval;
    // Corner 0 is the object's own position. Corners it already stands on are skipped, and if that
    // uses up the list the agent has arrived and hasPath is false.
    next = 1;
    while (next < path.size() && Vector2::Distance(path[next], from) < ReachedTolerance) ++next;
    if (status != NavPathStatus::Invalid) {
        // A success re-arms the warning, so a run of failures logs once.
        warned = false;
        return true;
    }
    path.clear();
    next = 0;
    if (!warned) {
        warned = true;
        Debug::LogWarning("NavMeshAgent on \"" + gameObject()->name + "\" has no path: " +
                          (mesh.IsBuilt() ? "it cannot reach the navigation mesh" : "there is no navigation mesh"));
    }
    return false;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath()) return 0;
    // The first part is measured from where the object is now, which may be off the leg.
    float d = Vector2::Distance(transform()->position(), path[next]);
    for (size_t i = next + 1; i < path.size(); ++i) d += Vector2::Distance(path[i - 1], path[i]);
    return d;
}

std::vector<Vector3> NavMeshAgent::GetCorners() const {
    std::vector<Vector3> corners{transform()->position()};
    for (size_t i = next; i < path.size(); ++i) corners.emplace_back(path[i]);
    return corners;
}

Vector3 NavMeshAgent::steeringTarget() const { return hasPath() ? Vector3(path[next]) : transform()->position(); }

bool NavMeshAgent::Warp(Vector3 position) {
    if (!Engine::Current().System<NavigationSystem>().Mesh().IsBuilt()) return false;
    transform()->SetPosition(position);
    currentSpeed = 0;
    lastVelocity = {};
    if (wantsPath) Plan();
    return true;
}

void NavMeshAgent::OnDisable() {
    // The path is kept, so an agent enabled again goes on from rest.
    currentSpeed = 0;
    lastVelocity = {};
}

void NavMeshAgent::Update() {
    const float dt = Time::deltaTime;
    if (!wantsPath) return;
    const NavMesh2D& mesh = Engine::Current().System<NavigationSystem>().Mesh();
    // A change elsewhere on the mesh leaves the path valid; taking over the new version avoids
    // testing the same changes again next frame.
    if (mesh.Version() != plannedVersion) {
        if (ChangedAhead(mesh)) Plan();
        else plannedVersion = mesh.Version();
    } else if (hasPath() && dt > 0) {
        // Runs down while the agent is on course, so a first push is answered at once and further
        // ones at most every 0.25 seconds. `next` is at least 1 whenever there is a path, which
        // keeps `next - 1` in range.
        driftCooldown -= dt;
        const Vector2 at = transform()->position();
        if (driftCooldown <= 0 && DistanceToSegment(at, path[next - 1], path[next]) > radius) Plan();
    }
    if (isStopped || dt <= 0 || !hasPath()) {
        currentSpeed = 0;
        lastVelocity = {};
        return;
    }
    Advance(dt);
}

bool NavMeshAgent::ChangedAhead(const NavMesh2D& mesh) {
    // With no path to compare, a change anywhere may have opened a way.
    if (path.empty()) return true;
    // A path that falls short also watches the gap between its end and the destination, where an
    // opening would let it through.
    if (status != NavPathStatus::Complete) path.push_back(target);
    const bool changed = mesh.ChangedAlong(plannedVersion, path);
    if (status != NavPathStatus::Complete) path.pop_back();
    return changed;
}

void NavMeshAgent::Advance(float dt) {
    const float allowed = remainingDistance() - stoppingDistance;
    if (allowed <= 0) {
        currentSpeed = 0;
        lastVelocity = {};
        return;
    }
    if (acceleration > 0) {
        // Brake so that, decelerating at `acceleration`, the agent comes to rest where it should stop.
        const float desired = std::min(speed, std::sqrt(2.f * acceleration * allowed));
        // With acceleration 8 and 0.25 units left, the desired speed is sqrt(2 * 8 * 0.25) = 2;
        // with 1 unit left it would be 4, so `speed` at 3.5 is the limit.
        currentSpeed = Mathf::MoveTowards(currentSpeed, desired, acceleration * dt);
    } else {
        currentSpeed = speed;
    }

    Transform* t = transform();
    const Vector3 start = t->position();
    Vector2 pos = start;
    // Capped so that a long frame cannot carry the agent past its stopping point.
    float travel = std::min(currentSpeed * dt, allowed);
    // One step may round several corners: with 0.5 to travel and a corner 0.2 away, the other 0.3
    // goes into the next leg. The division is reached only when d is greater than `travel`, so d
    // is never 0 there.
    while (travel > 0 && next < path.size()) {
        const Vector2 to = path[next] - pos;
        const float d = to.magnitude();
        if (d <= travel) {
            pos = path[next++];
            travel -= d;
        } else {
            pos += to * (travel / d);
            travel = 0;
        }
    }
    const Vector2 motion = pos - Vector2(start);
    // The path is flat, so the object keeps its own z.
    t->SetPosition({pos.x, pos.y, start.z});
    lastVelocity = Vector3(motion / dt);
    if (updateRotation) Turn(motion, dt);
}

void NavMeshAgent::Turn(Vector2 motion, float dt) {
    // A motion this small has no usable direction.
    if (motion.sqrMagnitude() < 1e-12f) return;
    // The object's up axis is its forward: rotation z of 0 faces +y.
    const float facing = std::atan2(-motion.x, motion.y) * Mathf::Rad2Deg;
    transform()->SetRotationZ(Mathf::MoveTowardsAngle(transform()->rotationZ(), facing, angularSpeed * dt));
}
