#pragma once
// TweenManager: plays every top-level tween once a frame, in the engine's tween phase (after
// coroutines, before LateUpdate). Tweens made while it ticks (in callbacks) start on the next tick.
// Killing from callbacks is safe; dead tweens are dropped between ticks.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/core/tween/tween.hpp"

class TweenManager final : public EngineSystem {
public:
    TweenManager() = default;
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The running engine's manager (made on first use), or nullptr when no engine exists.
    static TweenManager* Current();

    void Add(std::shared_ptr<Tween> tween);
    // Advances tweens by scaled time, or unscaled time for those set with SetUpdate(true).
    void Tick(float deltaTime, float unscaledDeltaTime);
    void UpdateTweens(float deltaTime, float unscaledDeltaTime) override { Tick(deltaTime, unscaledDeltaTime); }

    // Each returns how many live tweens it killed (a sequence counts once).
    int KillAll(bool complete = false);
    int Kill(const std::string& id, bool complete = false);
    // Tweens owned by `owner`, by one of its components when it is a GameObject, or holding such a tween.
    int Kill(const Object* owner, bool complete = false);
    // Live top-level tweens.
    int ActiveCount() const;

private:
    template <class Match>
    int KillWhere(Match match, bool complete);
    std::vector<std::shared_ptr<Tween>> LiveRoots() const;
    void Prune();

    std::vector<std::shared_ptr<Tween>> tweens;
    std::vector<std::shared_ptr<Tween>> added;
    bool ticking = false;
};
