/*
 * Turns physics contact events into enter, stay and exit callbacks, and remembers which colliders
 * touch. Each touching pair is stored once under its key, with per-collider, trigger and
 * unconfirmed key lists beside it that Add, Take and Unconfirm must keep in step. Deliver handles
 * the step's events first, then ends pairs that no contact confirmed, then sends trigger stays.
 * Callbacks can change the pairs, so keys are copied before a loop and looked up again after
 * calling out.
 */
#include "engine/physics/contact_dispatcher.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace {
// One key for a pair of colliders, whichever way round they come.
uint64_t PairKey(int a, int b) {
    // Ids 7 and 3 put 3 in the high half and 7 in the low half, in either order.
    auto lo = static_cast<uint32_t>(std::min(a, b)), hi = static_cast<uint32_t>(std::max(a, b));
    return (static_cast<uint64_t>(lo) << 32) | hi;
}

bool MayReceive(const Component* c) { return c && c->isActiveAndEnabled() && !c->gameObject()->isDestroyRequested(); }

// Calls `fn` on each component of the collider's own object (its transform aside) that may take a
// callback at that moment. Components added by a callback wait for the next contact. Objects and
// components are freed only at the end of a frame, so the list is walked in place.
template <class Fn>
void ForEachReceiver(const Collider2D* collider, Fn fn) {
    const GameObject* own = collider->gameObject();
    size_t count = own->components().size();
    // The list is indexed afresh each time because a callback may add a component and so move the
    // vector's storage.
    for (size_t i = 1; i < count; ++i)
        if (Component* r = own->components()[i].get(); MayReceive(r)) fn(r);
}

// Keeps the keys ordered and free of duplicates, so unconfirming a pair twice leaves one entry.
void InsertSorted(std::vector<uint64_t>& keys, uint64_t key) {
    auto at = std::lower_bound(keys.begin(), keys.end(), key);
    if (at == keys.end() || *at != key) keys.insert(at, key);
}

void EraseSorted(std::vector<uint64_t>& keys, uint64_t key) {
    auto at = std::lower_bound(keys.begin(), keys.end(), key);
    if (at != keys.end() && *at == key) keys.erase(at);
}

Collision2D Describe(Collider2D* self, Collider2D* other) {
    Collision2D c;
    c.collider = other;
    c.otherCollider = self;
    c.rigidbody = other->attachedRigidbody();
    c.otherRigidbody = self->attachedRigidbody();
    c.gameObject = other->gameObject();
    c.transform = other->transform();
    return c;
}
}  // namespace

ContactDispatcher::Pair* ContactDispatcher::Find(uint64_t key) {
    auto it = pairs.find(key);
    return it == pairs.end() ? nullptr : &it->second;
}

// The key must not be in use yet. The pair is moved from in the last statement, so its fields are
// read before that.
void ContactDispatcher::Add(uint64_t key, Pair pair) {
    byCollider[pair.idA].push_back(key);
    byCollider[pair.idB].push_back(key);
    if (pair.trigger) InsertSorted(triggerKeys, key);
    pairs.emplace(key, std::move(pair));
}

// The key must be present, as the lookup is not checked. The pair leaves every index before the
// caller sends its exit, so a callback that removes the same collider cannot report that exit
// again.
ContactDispatcher::Pair ContactDispatcher::Take(uint64_t key) {
    auto it = pairs.find(key);
    Pair pair = std::move(it->second);
    pairs.erase(it);
    for (int id : {pair.idA, pair.idB}) {
        auto own = byCollider.find(id);
        if (own == byCollider.end()) continue;
        std::erase(own->second, key);
        if (own->second.empty()) byCollider.erase(own);
    }
    if (pair.trigger) EraseSorted(triggerKeys, key);
    if (pair.unconfirmed) EraseSorted(unconfirmedKeys, key);
    return pair;
}

// Returns a copy because Take edits the stored list while callers loop over the keys. Sorting
// makes the order independent of when each contact was added.
std::vector<uint64_t> ContactDispatcher::KeysOf(const Collider2D* collider) const {
    auto own = byCollider.find(collider->GetInstanceID());
    if (own == byCollider.end()) return {};
    std::vector<uint64_t> keys = own->second;
    std::sort(keys.begin(), keys.end());
    return keys;
}

void ContactDispatcher::Deliver(const std::vector<ContactEvent>& events, uint64_t step) {
    // Shape serials are read before any callback can rebuild a shape.
    struct Pending {
        const ContactEvent* event;
        uint32_t serialA, serialB;
    };
    std::vector<Pending> pending;
    pending.reserve(events.size());
    // Holds pointers into `events`, which must stay unchanged until the loop below ends.
    for (const ContactEvent& e : events) pending.push_back({&e, e.colliderA->serial, e.colliderB->serial});
    for (const Pending& p : pending) {
        const ContactEvent& e = *p.event;
        Collider2D* a = e.colliderA;
        Collider2D* b = e.colliderB;
        int ia = a->GetInstanceID(), ib = b->GetInstanceID();
        uint64_t key = PairKey(ia, ib);
        if (e.begin) {
            // A shape rebuilt or removed by an earlier callback reports its own contacts later.
            if (a->serial != p.serialA || b->serial != p.serialB || !a->inPhysics() || !b->inPhysics()) continue;
            // A begin for a pair already known confirms that it still touches after a rebuild, so
            // it gets no second enter.
            if (Pair* known = Find(key)) {
                if (known->unconfirmed) EraseSorted(unconfirmedKeys, key);
                known->unconfirmed = false;
                continue;
            }
            Add(key, Pair{Ref<Collider2D>(a), Ref<Collider2D>(b), ia, ib, e.trigger});
            SendEnter(key, e);
        } else if (Find(key)) {
            // An end whose pair is already gone, for instance through RemoveCollider, is ignored.
            SendExit(Take(key));
        }
    }
    // Pairs rebuilt at step 5 survive the delivery of step 5, leaving time for a new contact to
    // confirm them, and end at step 6. All are taken out before the first exit callback runs, and
    // the key list is copied because Take shrinks it.
    std::vector<Pair> lost;
    for (uint64_t key : std::vector<uint64_t>(unconfirmedKeys))
        if (Find(key)->rebuiltAfter < step) lost.push_back(Take(key));
    for (const Pair& p : lost) SendExit(p);
    // Pairs that entered during this call get a stay too. Those that an earlier stay callback
    // ended are skipped by the lookup.
    stayKeys = triggerKeys;
    for (uint64_t key : stayKeys)
        if (Pair* p = Find(key)) SendStay(p->a.get(), p->b.get());
}

// Takes out all of the collider's pairs before the first exit is sent, so callbacks find none of
// them still recorded.
void ContactDispatcher::RemoveCollider(const Collider2D* collider) {
    std::vector<Pair> gone;
    for (uint64_t key : KeysOf(collider)) gone.push_back(Take(key));
    for (const Pair& p : gone) SendExit(p);
}

// Drops the pairs without any exit callback, unlike RemoveCollider.
void ContactDispatcher::Forget(const Collider2D* collider) {
    for (uint64_t key : KeysOf(collider)) Take(key);
}

// Keeps the pairs of a rebuilt shape but puts them on probation: Deliver either confirms them with
// a new begin or ends them in a later step.
void ContactDispatcher::Unconfirm(const Collider2D* collider, uint64_t step) {
    for (uint64_t key : KeysOf(collider)) {
        Pair& p = pairs.at(key);
        p.unconfirmed = true;
        p.rebuiltAfter = step;
        InsertSorted(unconfirmedKeys, key);
    }
}

void ContactDispatcher::SendEnter(uint64_t key, const ContactEvent& source) {
    Pair* pair = Find(key);
    Collider2D* a = pair->a.get();
    Collider2D* b = pair->b.get();
    // Copied out because a callback may remove the pair and leave the pointer dangling.
    bool trigger = pair->trigger;
    Collision2D forA, forB;
    if (!trigger) {
        // Box2D's normal points from A to B; each side sees it pointing towards itself.
        forA = Describe(a, b);
        forB = Describe(b, a);
        for (int i = 0; i < source.pointCount; ++i) {
            forA.contacts.push_back({source.points[i], -source.normal, source.separations[i]});
            forB.contacts.push_back({source.points[i], source.normal, source.separations[i]});
        }
    }
    // Marked before the callbacks run, so if one of them ends the contact, A still gets the exit
    // that matches its enter.
    pair->toldA = true;
    ForEachReceiver(a, [&](Component* r) {
        if (trigger) r->OnTriggerEnter2D(b);
        else r->OnCollisionEnter2D(forA);
    });
    // If A's callbacks ended the pair, B hears nothing: it got no enter, and toldB stayed false
    // when the exit was sent.
    pair = Find(key);
    if (!pair) return;
    pair->toldB = true;
    ForEachReceiver(b, [&](Component* r) {
        if (trigger) r->OnTriggerEnter2D(a);
        else r->OnCollisionEnter2D(forB);
    });
}

void ContactDispatcher::SendExit(const Pair& pair) {
    Collider2D* a = pair.a.get();
    Collider2D* b = pair.b.get();
    // Once either collider has been freed there is nothing valid to pass on, so neither side is
    // told.
    if (!a || !b) return;
    // Both sides are described before any callback can change bodies or parents. Trigger callbacks
    // receive just the collider, so their descriptions stay empty.
    Collision2D forA = pair.trigger ? Collision2D{} : Describe(a, b);
    Collision2D forB = pair.trigger ? Collision2D{} : Describe(b, a);
    if (pair.toldA)
        ForEachReceiver(a, [&](Component* r) {
            if (pair.trigger) r->OnTriggerExit2D(b);
            else r->OnCollisionExit2D(forA);
        });
    if (pair.toldB)
        ForEachReceiver(b, [&](Component* r) {
            if (pair.trigger) r->OnTriggerExit2D(a);
            else r->OnCollisionExit2D(forB);
        });
}

// Reached for trigger pairs only, since Deliver takes its stay keys from the trigger list.
void ContactDispatcher::SendStay(Collider2D* a, Collider2D* b) {
    ForEachReceiver(a, [&](Component* r) { r->OnTriggerStay2D(b); });
    ForEachReceiver(b, [&](Component* r) { r->OnTriggerStay2D(a); });
}
