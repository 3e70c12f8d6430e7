#include "engine/physics/contact_dispatcher.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace {
// One key for a pair of colliders, whichever way round they come.
uint64_t PairKey(int a, int b) {
    auto lo = static_cast<uint32_t>(std::min(a, b)), hi = static_cast<uint32_t>(std::max(a, b));
    return (static_cast<uint64_t>(lo) << 32) | hi;
}

bool MayReceive(const Component* c) { return c && c->isActiveAndEnabled() && !c->gameObject()->isDestroyRequested(); }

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

ContactDispatcher::Pair* ContactDispatcher::Find(int idA, int idB) {
    auto it = pairs.find(PairKey(idA, idB));
    return it == pairs.end() ? nullptr : &it->second;
}

void ContactDispatcher::Erase(int idA, int idB) { pairs.erase(PairKey(idA, idB)); }

void ContactDispatcher::Deliver(const std::vector<ContactEvent>& events, uint64_t step) {
    // Take handles and shape serials before any callback can remove a collider.
    std::vector<Pending> pending;
    pending.reserve(events.size());
    for (const ContactEvent& e : events) {
        Collider2D* a = e.colliderA;
        Collider2D* b = e.colliderB;
        pending.push_back({e.begin, e.trigger, Ref<Collider2D>(a), Ref<Collider2D>(b), a->serial, b->serial, &e});
    }
    for (const Pending& p : pending) {
        Collider2D* a = p.a.get();
        Collider2D* b = p.b.get();
        if (!a || !b) continue;
        int ia = a->GetInstanceID(), ib = b->GetInstanceID();
        if (p.begin) {
            // A shape rebuilt or removed by an earlier callback reports its own contacts later.
            if (a->serial != p.serialA || b->serial != p.serialB || !a->inPhysics() || !b->inPhysics()) continue;
            if (Pair* known = Find(ia, ib)) {
                known->unconfirmed = false;
                continue;
            }
            pairs.emplace(PairKey(ia, ib), Pair{p.a, p.b, ia, ib, p.trigger});
            SendEnter(ia, ib, p.source);
        } else {
            Pair* known = Find(ia, ib);
            if (!known) continue;
            Pair ended = *known;
            Erase(ia, ib);
            SendExit(ended);
        }
    }
    std::vector<Pair> lost;
    for (auto it = pairs.begin(); it != pairs.end();) {
        if (it->second.unconfirmed && it->second.rebuiltAfter < step) {
            lost.push_back(it->second);
            it = pairs.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pair& p : lost) SendExit(p);
    std::vector<Pair> staying;
    for (const auto& [key, p] : pairs)
        if (p.trigger) staying.push_back(p);
    for (const Pair& p : staying)
        if (Find(p.idA, p.idB)) SendStay(p);
}

void ContactDispatcher::RemoveCollider(const Collider2D* collider) {
    int id = collider->GetInstanceID();
    std::vector<Pair> gone;
    for (auto it = pairs.begin(); it != pairs.end();) {
        if (it->second.idA == id || it->second.idB == id) {
            gone.push_back(it->second);
            it = pairs.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pair& p : gone) SendExit(p);
}

void ContactDispatcher::Forget(const Collider2D* collider) {
    int id = collider->GetInstanceID();
    std::erase_if(pairs, [id](const auto& entry) { return entry.second.idA == id || entry.second.idB == id; });
}

void ContactDispatcher::Unconfirm(const Collider2D* collider, uint64_t step) {
    int id = collider->GetInstanceID();
    for (auto& [key, p] : pairs)
        if (p.idA == id || p.idB == id) {
            p.unconfirmed = true;
            p.rebuiltAfter = step;
        }
}

std::vector<Ref<Component>> ContactDispatcher::Receivers(const Collider2D* collider) {
    std::vector<Ref<Component>> out;
    const GameObject* own = collider->gameObject();
    for (size_t i = 1; i < own->components().size(); ++i) out.emplace_back(own->components()[i].get());
    return out;
}

void ContactDispatcher::SendEnter(int idA, int idB, const ContactEvent* source) {
    Pair* pair = Find(idA, idB);
    Collider2D* a = pair->a.get();
    Collider2D* b = pair->b.get();
    bool trigger = pair->trigger;
    Collision2D forA, forB;
    if (!trigger) {
        // Box2D's normal points from A to B; each side sees it pointing towards itself.
        forA = Describe(a, b);
        forB = Describe(b, a);
        for (int i = 0; i < source->pointCount; ++i) {
            forA.contacts.push_back({source->points[i], -source->normal, source->separations[i]});
            forB.contacts.push_back({source->points[i], source->normal, source->separations[i]});
        }
    }
    Ref<Collider2D> refA = pair->a, refB = pair->b;
    pair->toldA = true;
    for (auto& r : Receivers(a)) {
        if (!MayReceive(r.get()) || !refB) continue;
        if (trigger) r->OnTriggerEnter2D(refB.get());
        else r->OnCollisionEnter2D(forA);
    }
    pair = Find(idA, idB);
    if (!pair || !refA || !refB) return;
    pair->toldB = true;
    for (auto& r : Receivers(refB.get())) {
        if (!MayReceive(r.get()) || !refA) continue;
        if (trigger) r->OnTriggerEnter2D(refA.get());
        else r->OnCollisionEnter2D(forB);
    }
}

void ContactDispatcher::SendExit(const Pair& pair) {
    Collider2D* a = pair.a.get();
    Collider2D* b = pair.b.get();
    if (!a || !b) return;
    Collision2D forA = pair.trigger ? Collision2D{} : Describe(a, b);
    Collision2D forB = pair.trigger ? Collision2D{} : Describe(b, a);
    if (pair.toldA)
        for (auto& r : Receivers(a)) {
            if (!MayReceive(r.get()) || !pair.b) continue;
            if (pair.trigger) r->OnTriggerExit2D(pair.b.get());
            else r->OnCollisionExit2D(forA);
        }
    if (pair.toldB && pair.a && pair.b)
        for (auto& r : Receivers(pair.b.get())) {
            if (!MayReceive(r.get()) || !pair.a) continue;
            if (pair.trigger) r->OnTriggerExit2D(pair.a.get());
            else r->OnCollisionExit2D(forB);
        }
}

void ContactDispatcher::SendStay(const Pair& pair) {
    Collider2D* a = pair.a.get();
    Collider2D* b = pair.b.get();
    if (!a || !b) return;
    for (auto& r : Receivers(a))
        if (MayReceive(r.get()) && pair.b) r->OnTriggerStay2D(pair.b.get());
    for (auto& r : Receivers(b))
        if (MayReceive(r.get()) && pair.a) r->OnTriggerStay2D(pair.a.get());
}
