#pragma once
// Queries and settings of the current engine's 2D physics, for game code.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics/raycast_hit_2d.hpp"

class Collider2D;

class Physics2D {
public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    // Every layer but "Ignore Raycast" (2).
    static constexpr uint32_t DefaultRaycastLayers = ~(1u << 2);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The first collider on a layer of `layerMask` along the ray. A collider that contains the
    // origin is skipped; triggers are hit unless queriesHitTriggers is off. Rays are cut at
    // 10000 units; `fraction` is the share of the (cut) distance travelled. False when nothing is hit.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                uint32_t layerMask = DefaultRaycastLayers);
    // Every collider on a layer of `layerMask` overlapping the circle.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                     uint32_t layerMask = DefaultRaycastLayers);
    // One of them, or nullptr.
    static Collider2D* OverlapCircle(Vector2 point, float radius, uint32_t layerMask = DefaultRaycastLayers);

    // Whether colliders on layers a and b make contacts (all pairs do at first). Applies to
    // contacts already touching from the next step on.
    static void SetLayerCollision(int a, int b, bool collide);
    static bool GetIgnoreLayerCollision(int a, int b);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    // Zero at first (a top-down world); bodies scale it by their gravityScale.
    static Vector2 gravity();
    static void SetGravity(Vector2 value);
    // Moves bodies and shapes to transforms changed since the last step, for queries that must
    // see objects moved earlier in the same frame.
    static void SyncTransforms();
};
