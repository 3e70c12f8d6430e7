#pragma once
// What a collision callback receives. The receiving side is `otherCollider`; `collider`,
// `rigidbody`, `gameObject` and `transform` describe the object it touched. Contact normals point
// from the touched collider towards the receiving one (a ball landing on the ground sees (0, 1)).
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    // Negative while the shapes overlap, in world units.
    float separation = 0;
};

struct Collision2D {
    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;
    Ref<Rigidbody2D> rigidbody;
    Ref<Rigidbody2D> otherRigidbody;
    Ref<GameObject> gameObject;
    Ref<Transform> transform;
    // Filled on enter; empty on exit.
    std::vector<ContactPoint2D> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint2D& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};
