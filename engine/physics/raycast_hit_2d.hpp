#pragma once
// The first collider a ray met. Reads false when nothing was hit.
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider_2d.hpp"

class Rigidbody2D;

struct RaycastHit2D {
    Vector2 point;
    Vector2 normal;
    // World units from the ray's origin, and the same as a share of the requested distance.
    float distance = 0;
    float fraction = 0;
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;
    Ref<Transform> transform;

    explicit operator bool() const { return static_cast<bool>(collider); }
};
