#pragma once
// Box2D's contact listener: it only writes down what happened during a step (Box2D forbids
// changing the world inside its callbacks); the physics world acts on the list afterwards.
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "engine/core/math.hpp"

class Collider2D;

struct ContactEvent {
    bool begin = true;
    // Either fixture is a sensor: an overlap, with no contact points.
    bool trigger = false;
    Collider2D* colliderA = nullptr;
    Collider2D* colliderB = nullptr;
    // Points and the normal pointing from A towards B, taken when the contact began.
    int pointCount = 0;
    Vector2 points[2];
    float separations[2] = {0, 0};
    Vector2 normal;
};

class ContactRecorder : public b2ContactListener {
public:
    // While muted, nothing is recorded (the world's own fixture rebuilds and removals).
    bool muted = false;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Adds an event found outside Box2D (a query shape's contact), in step order.
    void Record(const ContactEvent& e) { events.push_back(e); }
    // Hands over everything recorded since the last call.
    std::vector<ContactEvent> Take();

private:
    std::vector<ContactEvent> events;
};
