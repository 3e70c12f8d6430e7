#pragma once
// Drives its object over the scene's navigation mesh towards a destination, by scaled time in its
// Update: it speeds up and brakes within `acceleration`, follows the path's corners and stops
// `stoppingDistance` short of the end. It re-plans when the mesh changes along its path, when the
// mesh is rebuilt, and when something pushes it off its path. Agents do not avoid each other.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/navigation/nav_mesh_2d.hpp"

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;            // units per second
    float acceleration = 8.f;      // units per second squared; 0 or less changes speed at once
    float angularSpeed = 120.f;    // degrees per second, when it turns its object
    float stoppingDistance = 0.f;  // along the path
    float radius = 0.3f;           // pushed farther than this off its path, it re-plans
    bool updateRotation = true;    // turn the object's up axis along its motion
    bool updateUpAxis = true;      // the play plane is flat, so the object is never tilted either way
    bool isStopped = false;        // holds the agent where it is; its path is kept

    // Plans a path from the object's position to `target` (or to the reachable point nearest it).
    // False, with a warning the first time, when there is no mesh or no way onto it.
    bool SetDestination(Vector3 target);
    Vector3 destination() const { return target; }
    bool hasPath() const { return next < path.size(); }
    // Path length left from the object to the path's end; 0 without a path.
    float remainingDistance() const;
    // Motion of the last step, in units per second.
    Vector3 velocity() const { return lastVelocity; }
    // The object's position, then the corners still ahead; just the position without a path.
    std::vector<Vector3> GetCorners() const;
    // The corner the agent is heading for (its own position without a path).
    Vector3 steeringTarget() const;
    // Puts the object at `position` at once, at rest, and re-plans to the destination from there.
    // False (and nothing moves) when there is no mesh.
    bool Warp(Vector3 position);

    void Update() override;
    void OnDisable() override;

private:
    bool Plan();
    // Whether the mesh changed where the current path (or the way on to the destination) runs.
    bool ChangedAhead(const NavMesh2D& mesh);
    void Advance(float dt);
    void Turn(Vector2 motion, float dt);

    Vector3 target;
    bool wantsPath = false;
    bool warned = false;
    std::vector<Vector2> path;
    size_t next = 0;
    NavPathStatus status = NavPathStatus::Invalid;
    unsigned plannedVersion = 0;
    float currentSpeed = 0;
    float driftCooldown = 0;
    Vector3 lastVelocity;
};
