/*
 * Gives a component access to its object's data, switches it on and off, and hands its coroutines
 * to the current engine's scheduler. Lifecycle flags shared with the engine keep OnEnable and
 * OnDisable strictly paired.
 */
#include "engine/core/component.hpp"

#include <cassert>

#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

// The owner, lifecycle flags and list positions keep their defaults, so a copy starts unattached
// and not yet awoken.
Component::Component(const Component& other)
    : Object(other), cloneFn(other.cloneFn), enabledFlag(other.enabledFlag), steps(other.steps) {}

namespace {
// The object a component is attached to; debug builds stop on a component that is on none.
GameObject* Owner(GameObject* owner) {
    assert(owner && "the component is not attached to an object: make it with AddComponent");
    return owner;
}
}  // namespace

const std::string& Component::name() const { return Owner(owner)->name; }

const std::string& Component::tag() const { return Owner(owner)->tag; }

bool Component::CompareTag(const std::string& t) const { return Owner(owner)->tag == t; }

bool Component::isActiveAndEnabled() const {
    return enabledFlag && owner && owner->activeInHierarchy() && !owner->isTemplate();
}

void Component::SetEnabled(bool value) {
    if (enabledFlag == value) return;
    enabledFlag = value;
    // On an inactive object just the flag changes; RunAwakeAndEnable reads it when it next goes
    // through the object.
    if (!owner || owner->isTemplate() || !owner->activeInHierarchy() || !awoken) return;
    Engine& engine = Engine::Current();
    if (value && !enableCalled) {
        // Set before the callback, so an OnEnable that disables its own component still gets the
        // matching OnDisable. The stale pendingStart entry is then skipped because enableCalled is
        // false.
        enableCalled = true;
        OnEnable();
        if (!started) engine.pendingStart.push_back(this);
    } else if (!value && enableCalled) {
        enableCalled = false;
        OnDisable();
        engine.Coroutines().StopAll(this);
    }
}

int Component::StartCoroutine(Coroutine routine) {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Coroutine couldn't be started because '" + owner->name + "' is inactive or disabled");
        return 0;
    }
    return Engine::Current().Coroutines().Start(this, std::move(routine));
}

void Component::StopCoroutine(int id) { Engine::Current().Coroutines().Stop(id); }

void Component::StopAllCoroutines() { Engine::Current().Coroutines().StopAll(this); }

namespace {
Coroutine CallLater(std::function<void()> fn, float delay) {
    co_await WaitForSeconds(delay);
    fn();
}
}  // namespace

// Returns 0 when refused. The timer is a coroutine of this component, so StopAllCoroutines cancels
// it too.
int Component::Invoke(std::function<void()> fn, float delay) { return StartCoroutine(CallLater(std::move(fn), delay)); }
