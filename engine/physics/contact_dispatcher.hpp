#pragma once
// Turns what the recorder saw during a step into component callbacks, after the step. It keeps
// the pairs whose enter was delivered, so every exit matches an enter: exits come from Box2D,
// from a collider leaving physics (disabled, deactivated, destroyed) or from a rebuilt shape that
// no longer touches. Callbacks go to the enabled components of each collider's own object (not to
// a parent that carries the body: a bomb's blast child must not set off the bomb's own pickup);
// they may destroy, deactivate or move anything.
//
// Pairs are found by key, and each collider lists the keys of its own pairs, so removing a
// collider visits only its pairs. Where several pairs get callbacks at once (stays, exits of a
// removed collider or of lost rebuilt pairs), they go in key order: by the lower instance id, then
// the higher.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/physics/contact_recorder.hpp"

class Collider2D;
class Component;

class ContactDispatcher {
public:
    // Delivers the events of physics step number `step`, then one stay per touching trigger pair.
    void Deliver(const std::vector<ContactEvent>& events, uint64_t step);
    // Delivers exits for every pair the collider is in; call once its fixture is gone.
    void RemoveCollider(const Collider2D* collider);
    // Drops the collider's pairs without any callback (the collider is being destroyed).
    void Forget(const Collider2D* collider);
    // The collider's shape was rebuilt after step `step`: its pairs stay unless the next step
    // does not find them touching again.
    void Unconfirm(const Collider2D* collider, uint64_t step);
    // Number of pairs whose enter has been delivered and whose exit has not.
    size_t PairCount() const { return pairs.size(); }

private:
    struct Pair {
        Ref<Collider2D> a, b;
        int idA = 0, idB = 0;
        bool trigger = false;
        bool unconfirmed = false;
        uint64_t rebuiltAfter = 0;
        // Which sides have been told of the enter: an exit reaches only those, so a pair that
        // ends inside the first side's enter callback never shows the second side an exit alone.
        bool toldA = false, toldB = false;
    };

    Pair* Find(uint64_t key);
    void Add(uint64_t key, Pair pair);
    // Takes the pair out of every index and hands it back.
    Pair Take(uint64_t key);
    // The keys of the collider's pairs, in key order.
    std::vector<uint64_t> KeysOf(const Collider2D* collider) const;
    void SendEnter(uint64_t key, const ContactEvent& source);
    void SendExit(const Pair& pair);
    void SendStay(Collider2D* a, Collider2D* b);

    std::unordered_map<uint64_t, Pair> pairs;
    // The keys of each collider's pairs, by instance id.
    std::unordered_map<int, std::vector<uint64_t>> byCollider;
    // Trigger pairs, sorted: their stays go in key order.
    std::vector<uint64_t> triggerKeys;
    // Pairs waiting for the step after a rebuild to find them touching again.
    std::vector<uint64_t> unconfirmedKeys;
    // Reused each step for the stays, which may add or remove pairs as they go.
    std::vector<uint64_t> stayKeys;
};
