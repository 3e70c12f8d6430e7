/*
 * Runs a tween's clock: time first uses up the delay, then fills one loop after another, and the
 * virtual Render shows the result. Tick drives a top-level tween, while one inside a sequence is
 * moved through GotoNested; both lead to Advance, or to JumpTo when a nested tween goes backwards.
 * Kill, Pause, Play and the activity checks act on the root of the parent chain. Callbacks can run
 * in the middle of an advance, so a kill asked for there waits in `pending` until Advance has
 * returned.
 */
#include "engine/core/tween/tween.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace {
constexpr float kForever = std::numeric_limits<float>::infinity();
}

void Tween::Kill(bool complete) {
    if (parent) {
        Root()->Kill(complete);
        return;
    }
    if (!alive || finishing) return;
    // Mid-advance the kill is only noted, and Tick carries it out. A completing request replaces a
    // plain one, but a later plain one does not replace it.
    if (busy) {
        if (complete) pending = PendingKill::Complete;
        else if (pending == PendingKill::None) pending = PendingKill::Plain;
        return;
    }
    // Stays set for good, so a callback run by FinishNow that calls Kill again returns at the
    // check above instead of recursing.
    finishing = true;
    bool finish = complete && OwnersAlive();
    if (finish) {
        busy = true;
        FinishNow();
        busy = false;
    }
    // Cleared before the callback, so OnComplete already sees IsActive() == false.
    alive = false;
    if (finish && onComplete) onComplete();
}

void Tween::Pause() { Root()->paused = true; }

void Tween::Play() { Root()->paused = false; }

bool Tween::IsActive() const { return Root()->alive; }

bool Tween::IsPlaying() const { return Root()->alive && !Root()->paused; }

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return LoopDuration();
    return loops < 0 ? kForever : LoopDuration() * static_cast<float>(loops);
}

float Tween::Elapsed(bool includeLoops) const {
    if (!started || delayElapsed < delay) return 0.f;
    return includeLoops ? LoopDuration() * static_cast<float>(loop) + loopTime : loopTime;
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    float length = LoopDuration();
    if (!(length > 0.f)) return reachedEnd ? 1.f : 0.f;
    if (includeLoops && loops > 0) return Elapsed(true) / (length * static_cast<float>(loops));
    return Elapsed(false) / length;
}

// `loop` stays on the last index at the end: three loops finish with loop 2, hence the + 1.
int Tween::CompletedLoops() const { return reachedEnd ? loop + 1 : loop; }

// `hasOwner` tells a tween that was never bound from one whose owner has been destroyed.
bool Tween::OwnersAlive() const { return !hasOwner || owner; }

bool Tween::OwnedBy(const Object* object) const {
    const Object* mine = owner.get();
    if (!mine || !object) return false;
    if (mine == object) return true;
    const auto* component = dynamic_cast<const Component*>(mine);
    return component && component->gameObject() == object;
}

void Tween::Release() {
    onComplete = nullptr;
    onUpdate = nullptr;
}

bool Tween::Halted() const { return Root()->pending != PendingKill::None; }

const Tween* Tween::Root() const {
    const Tween* t = this;
    while (t->parent) t = t->parent;
    return t;
}

Tween* Tween::Root() {
    Tween* t = this;
    while (t->parent) t = t->parent;
    return t;
}

void Tween::Tick(float deltaTime) {
    if (!alive) return;
    if (!OwnersAlive()) {
        alive = false;
        return;
    }
    if (paused || !(deltaTime > 0.f)) return;
    busy = true;
    Advance(deltaTime);
    busy = false;
    if (pending != PendingKill::None) {
        bool complete = pending == PendingKill::Complete;
        // Must be cleared before Kill: FinishNow can go through Advance, which stops early while
        // Halted() is true.
        pending = PendingKill::None;
        Kill(complete);
        return;
    }
    if (reachedEnd) {
        alive = false;
        if (onComplete) onComplete();
    }
}

void Tween::Advance(float deltaTime) {
    if (delayElapsed < delay) {
        delayElapsed += deltaTime;
        if (delayElapsed < delay) return;
        // Time beyond the delay goes into the first loop: with 0.25 of a 0.5 delay used, a step of
        // 0.5 leaves 0.25.
        deltaTime = delayElapsed - delay;
        delayElapsed = delay;
    }
    if (!started) {
        started = true;
        loopStart = true;
        Startup();
        if (Halted()) return;
    }
    float length = LoopDuration();
    if (!(length > 0.f)) {
        // Nothing to spread over time: show the final state once, however many loops were asked for.
        loop = loops > 0 ? loops - 1 : 0;
        loopTime = 0.f;
        RenderNow();
        reachedEnd = true;
        return;
    }
    // One step may close several loops, each shown at its exact end. With length 1, loopTime 0.75
    // and a step of 0.5, the end is shown first, then the next loop at 0.25.
    while (true) {
        float room = length - loopTime;
        if (deltaTime < room) {
            loopTime += deltaTime;
            RenderNow();
            return;
        }
        deltaTime -= room;
        loopTime = length;
        RenderNow();
        if (Halted()) return;
        if (loops >= 0 && loop + 1 >= loops) {
            reachedEnd = true;
            return;
        }
        ++loop;
        loopTime = 0.f;
        loopStart = true;
        if (loopType != LoopType::Yoyo) RestartLoop();
        if (Halted()) return;
    }
}

void Tween::GotoNested(float time) {
    if (time >= FullDuration()) {
        // Already at its end, so OnComplete does not run again unless a backwards jump has cleared
        // the flag.
        if (reachedEnd) return;
        Advance(kForever);
        if (reachedEnd && !Halted() && onComplete) onComplete();
        return;
    }
    float now = Position();
    if (time >= now) Advance(time - now);
    else JumpTo(time);
}

void Tween::JumpTo(float time) {
    reachedEnd = false;
    loop = 0;
    loopTime = 0.f;
    if (time < delay) {
        delayElapsed = time;
        if (started) Render(0, 0.f, false);
        loopStart = true;
        return;
    }
    delayElapsed = delay;
    if (!started) {
        started = true;
        Startup();
    }
    float length = LoopDuration();
    if (length > 0.f) {
        float into = time - delay;
        // With delay 0.5, length 1 and 3 loops, time 2.75 gives into 2.25, loop 2 and loopTime
        // 0.25.
        loop = std::clamp(static_cast<int>(into / length), 0, std::max(loops - 1, 0));
        loopTime = std::clamp(into - length * static_cast<float>(loop), 0.f, length);
    }
    Render(loop, loopTime, false);
    loopStart = loopTime == 0.f;
}

void Tween::FinishNow() {
    if (reachedEnd) return;
    // Infinite time suits only a finite loop count; with endless loops of some length Advance
    // would keep looping.
    if (loops >= 0) {
        Advance(kForever);
        return;
    }
    // Endless: finish the loop under way.
    delayElapsed = delay;
    if (!started) {
        started = true;
        loopStart = true;
        Startup();
    }
    loopTime = LoopDuration();
    RenderNow();
    reachedEnd = true;
}

void Tween::RenderNow() {
    Render(loop, loopTime, loopStart);
    loopStart = false;
}

float Tween::Position() const {
    if (!started || delayElapsed < delay) return delayElapsed;
    return delay + LoopDuration() * static_cast<float>(loop) + loopTime;
}

float Tween::FullDuration() const { return loops < 0 ? kForever : delay + LoopDuration() * static_cast<float>(loops); }
