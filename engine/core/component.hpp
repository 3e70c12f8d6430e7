#pragma once
// Component: behaviour attached to a GameObject.
//
// Lifecycle, in order:
//   Awake      once, when the object is first active in the hierarchy (at creation or later activation)
//   OnEnable   every time the component becomes active and enabled (right after Awake the first time)
//   Start      once, just before the component's first Update
//   FixedUpdate / Update / LateUpdate   per fixed step and per frame while active and enabled
//   OnDisable  when it stops being active and enabled (its coroutines are stopped with it)
//   OnDestroy  when destroyed (after OnDisable if it was enabled), only if Awake ran
//   OnApplicationPause  when the app loses focus or is minimised (true) and when it comes back
//              (false), at the start of the frame, on every active and enabled component
//
// Across an object tree the parent always goes first: activating runs Awake and OnEnable on the
// parent, then on each child in order (depth first); deactivating runs OnDisable in that same
// order. Within one object, components go in the order they were added, each finishing Awake and
// OnEnable before the next starts. Destroying a tree first disables all of it (parent first), then
// runs OnDestroy on all of it in the same order; the objects are gone at the end of the frame.
//
// Components must be copy-constructible: template copies use the copy constructor and then point
// any Ref<T> fields that referred inside the copied tree at the copies.
#include <cassert>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/coroutine.hpp"
#include "engine/core/object.hpp"

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override = default;

    GameObject* gameObject() const { return owner; }
    Transform* transform() const {
        assert(ownTransform && "the component is not attached to an object: make it with AddComponent");
        return ownTransform;
    }
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    bool enabled() const { return enabledFlag; }
    // Runs OnEnable / OnDisable when the change takes effect on an active object.
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Runs the coroutine now until its first wait; it then resumes in the coroutine phase of later
    // frames. Refused (warning) when the object is inactive. Returns an id for StopCoroutine.
    int StartCoroutine(Coroutine routine);
    void StopCoroutine(int id);
    void StopAllCoroutines();
    // Calls `fn` after `delay` seconds of game time, unless this component is disabled first.
    int Invoke(std::function<void()> fn, float delay);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*pauseStatus*/) {}

    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}

private:
    friend class GameObject;
    friend class Engine;
    friend class CoroutineScheduler;
    friend GameObject* CloneTree(const GameObject&, Transform*, bool);
    using CloneFn = Component* (*)(const Component&);

    // The per-frame steps a component class overrides; the engine runs each step only on the
    // components that have it.
    enum StepBits : uint8_t { HasFixedUpdate = 1, HasUpdate = 2, HasLateUpdate = 4, HasAllSteps = 7 };
    template <class T>
    static constexpr uint8_t StepsOf();

    GameObject* owner = nullptr;
    // The owner's transform, kept at hand: it is asked for all the time.
    Transform* ownTransform = nullptr;
    CloneFn cloneFn = nullptr;
    bool enabledFlag = true;
    bool awoken = false;
    bool started = false;
    bool enableCalled = false;
    bool destroyRequested = false;
    // Position in the engine's component list (kept by the engine).
    size_t liveIndex = static_cast<size_t>(-1);
    uint8_t steps = HasAllSteps;
    // Position in the engine's list of each step the component has (kept by the engine).
    uint32_t stepIndex[3] = {0, 0, 0};
    // Coroutines of this component the scheduler still holds (stopped ones until they are freed).
    int coroutineEntries = 0;
};

// `&T::Update` names the class whose Update a T runs: Component's own (empty) one means T has no
// Update of its own. An override that cannot be named from here (not public) counts as one.
template <class T>
constexpr uint8_t Component::StepsOf() {
    using Step = void (Component::*)();
    uint8_t found = 0;
    if constexpr (requires { &T::FixedUpdate; }) {
        if (!std::is_same_v<decltype(&T::FixedUpdate), Step>) found |= HasFixedUpdate;
    } else {
        found |= HasFixedUpdate;
    }
    if constexpr (requires { &T::Update; }) {
        if (!std::is_same_v<decltype(&T::Update), Step>) found |= HasUpdate;
    } else {
        found |= HasUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if (!std::is_same_v<decltype(&T::LateUpdate), Step>) found |= HasLateUpdate;
    } else {
        found |= HasLateUpdate;
    }
    return found;
}
