/*
 * Turns Box2D's begin and end calls into a list of events, kept in the order they came until Take
 * empties it. A solid contact's points and normal are read at the begin only; an end event keeps
 * the defaults.
 */
#include "engine/physics/contact_recorder.hpp"

#include "engine/physics/collider_2d.hpp"

#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

void ContactRecorder::BeginContact(b2Contact* contact) {
    if (muted) return;
    ContactEvent e;
    e.begin = true;
    e.colliderA = Collider2D::FromFixture(contact->GetFixtureA());
    e.colliderB = Collider2D::FromFixture(contact->GetFixtureB());
    e.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    if (!e.trigger) {
        b2WorldManifold wm;
        // Box2D keeps the manifold in local coordinates; this gives world points and separations
        // for the bodies where they are now.
        contact->GetWorldManifold(&wm);
        e.pointCount = contact->GetManifold()->pointCount;
        e.normal = {wm.normal.x, wm.normal.y};
        for (int i = 0; i < e.pointCount && i < 2; ++i) {
            e.points[i] = {wm.points[i].x, wm.points[i].y};
            e.separations[i] = wm.separations[i];
        }
    }
    events.push_back(e);
}

void ContactRecorder::EndContact(b2Contact* contact) {
    if (muted) return;
    ContactEvent e;
    e.begin = false;
    e.colliderA = Collider2D::FromFixture(contact->GetFixtureA());
    e.colliderB = Collider2D::FromFixture(contact->GetFixtureB());
    e.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    events.push_back(e);
}

std::vector<ContactEvent> ContactRecorder::Take() {
    std::vector<ContactEvent> out;
    // Swapping leaves the member empty, so an event is handed over once.
    out.swap(events);
    return out;
}
