#pragma once
// The chainable settings every tween kind shares; each returns the tween itself with its own type,
// so `Tweens::To(...)->SetEase(Ease::OutCubic)->SetDelay(0.2f)->OnComplete(fn)` reads as one line.
// Settings of a tween put inside a sequence are fixed when it is added.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/debug.hpp"
#include "engine/core/tween/tween.hpp"

template <class Self>
class TweenOptions : public Tween {
public:
    std::shared_ptr<Self> SetEase(Ease curve) {
        ease = curve;
        return Me();
    }
    // Seconds to wait before the first loop; counted once, not per loop. Set before it starts.
    std::shared_ptr<Self> SetDelay(float seconds) {
        if (FixedInSequence()) return Me();
        delay = std::max(seconds, 0.f);
        return Me();
    }
    // -1 loops endlessly (a tween inside a sequence plays an endless setting once).
    std::shared_ptr<Self> SetLoops(int count, LoopType type = LoopType::Restart) {
        if (FixedInSequence()) return Me();
        loops = count < 0 ? -1 : std::max(count, 1);
        loopType = type;
        return Me();
    }
    // True: runs on unscaled time, so it plays at time scale 0 (menus, curtains).
    std::shared_ptr<Self> SetUpdate(bool unscaledTime) {
        unscaled = unscaledTime;
        return Me();
    }
    std::shared_ptr<Self> SetId(std::string name) {
        id = std::move(name);
        return Me();
    }
    // Binds the tween to a GameObject or Component: once that is destroyed, the tween dies
    // without touching it again and without running its callbacks (a sequence dies when the
    // owner of any tween inside it goes). Bind every tween whose callbacks use a component.
    std::shared_ptr<Self> SetOwner(Object* object) {
        owner = object;
        hasOwner = object != nullptr;
        return Me();
    }
    // Runs once, after the last loop has been shown (or on Kill(true)).
    std::shared_ptr<Self> OnComplete(std::function<void()> callback) {
        onComplete = std::move(callback);
        return Me();
    }
    // Runs every time the tween has applied a new value.
    std::shared_ptr<Self> OnUpdate(std::function<void()> callback) {
        onUpdate = std::move(callback);
        return Me();
    }

protected:
    std::shared_ptr<Self> Me() { return std::static_pointer_cast<Self>(shared_from_this()); }

private:
    // The sequence holding this tween has laid out its timeline with the old timing.
    bool FixedInSequence() const {
        if (parent) Debug::LogError("Tween: the timing of a tween inside a sequence cannot change");
        return parent != nullptr;
    }
};
