/*
 * Keeps the tweens to play and steps the top-level ones each tick. Tweens added while a tick runs
 * wait in a second list, which Prune merges in once the tick is over. The kill calls share
 * KillWhere, which walks a snapshot of the live tweens, so callbacks it sets off can add tweens
 * without disturbing the loop.
 */
#include "engine/core/tween/tween_manager.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/engine.hpp"

TweenManager::~TweenManager() {
    // Callbacks may hold the tweens that hold them; dropping them breaks such cycles.
    for (auto& t : tweens) t->Release();
    for (auto& t : added) t->Release();
}

TweenManager* TweenManager::Current() {
    return Engine::HasCurrent() ? &Engine::Current().System<TweenManager>() : nullptr;
}

void TweenManager::Add(std::shared_ptr<Tween> tween) { (ticking ? added : tweens).push_back(std::move(tween)); }

void TweenManager::Tick(float deltaTime, float unscaledDeltaTime) {
    Prune();
    ticking = true;
    // Additions go to `added` meanwhile, so indices stay valid while callbacks run.
    for (size_t i = 0; i < tweens.size(); ++i) {
        std::shared_ptr<Tween> t = tweens[i];
        // A callback earlier in this tick may have moved it into a sequence, which then plays it.
        if (t->parent) continue;
        t->Tick(t->unscaled ? unscaledDeltaTime : deltaTime);
    }
    ticking = false;
    Prune();
}

template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
    int killed = 0;
    for (const auto& t : LiveRoots()) {
        // Checked again because the callbacks of an earlier kill may have ended this one too.
        if (!t->IsActive() || !match(*t)) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}

int TweenManager::Kill(const std::string& id, bool complete) {
    return KillWhere([&id](const Tween& t) { return t.Id() == id; }, complete);
}

int TweenManager::Kill(const Object* owner, bool complete) {
    if (!owner) return 0;
    return KillWhere([owner](const Tween& t) { return t.OwnedBy(owner); }, complete);
}

int TweenManager::ActiveCount() const { return static_cast<int>(LiveRoots().size()); }

std::vector<std::shared_ptr<Tween>> TweenManager::LiveRoots() const {
    std::vector<std::shared_ptr<Tween>> live;
    for (const auto* list : {&tweens, &added})
        for (const auto& t : *list)
            if (!t->parent && t->alive) live.push_back(t);
    return live;
}

void TweenManager::Prune() {
    if (ticking) return;
    // Tweens now inside a sequence leave the list without Release, since the sequence still needs
    // their callbacks.
    auto gone = [](const std::shared_ptr<Tween>& t) { return t->parent || !t->alive; };
    for (auto& t : tweens)
        if (!t->parent && !t->alive) t->Release();
    std::erase_if(tweens, gone);
    // One killed in the tick it was made is moved over too, and the next Prune releases it.
    for (auto& t : added) tweens.push_back(std::move(t));
    added.clear();
}
