#pragma once
// Tween: the timeline that value tweens and sequences share — delay, loops, easing, callbacks,
// pause and kill. Tweens are made by the Tweens:: helpers, played by the TweenManager in the frame's
// tween phase and shared with whoever keeps one: a kept tween that has died answers IsActive() ==
// false and ignores further calls, so holding one past its end is always safe.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/tween/ease.hpp"

class Sequence;
class TweenManager;

// How the loops of a tween follow each other: from the start each time, back and forth, or each
// loop carrying on by the same change from where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Ends the tween for good. With `complete` it first plays instantly to its end (a sequence's
    // callbacks on the way run, then OnComplete); without, nothing more of it runs. Safe inside any
    // tween callback (it takes effect when that callback returns). Inside a sequence it kills the
    // whole sequence. A tween whose owner is gone dies silently either way.
    void Kill(bool complete = false);
    // Inside a sequence these act on the whole sequence.
    void Pause();
    void Play();
    // False once killed or completed.
    bool IsActive() const;
    // Active and not paused (also while waiting out its delay).
    bool IsPlaying() const;
    // One loop's length, or all loops' (infinity when endless); the delay is not counted.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    // Elapsed over Duration, in [0, 1]; endless tweens always give the current loop's share.
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;
    // -1 when endless.
    int Loops() const { return loops; }
    const std::string& Id() const { return id; }

protected:
    Tween() = default;

    // Runs once, when playback first passes the delay (value tweens read their start value here).
    virtual void Startup() {}
    virtual float LoopDuration() const = 0;
    // Shows the tween `loopTime` seconds into loop number `loop`; `loopStart` on a loop's first showing.
    virtual void Render(int loop, float loopTime, bool loopStart) = 0;
    // A new Restart or Incremental loop begins (sequences rewind their contents).
    virtual void RestartLoop() {}
    // False once the owner of this tween (or of a tween inside it) has been destroyed.
    virtual bool OwnersAlive() const;
    // Owned by `object`, or by a component of it (for a sequence: or any tween inside).
    virtual bool OwnedBy(const Object* object) const;
    // Drops callbacks and targets of a dead tween, freeing whatever they hold.
    virtual void Release();
    // A kill was asked for during the current advance: stop at once, it is handled afterwards.
    bool Halted() const;

    Ease ease = Ease::OutQuad;
    float delay = 0.f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool hasOwner = false;
    Ref<Object> owner;
    std::string id;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    // Set once the tween sits inside a sequence; the sequence then plays it.
    Tween* parent = nullptr;

private:
    friend class Sequence;
    friend class TweenManager;
    enum class PendingKill { None, Plain, Complete };

    // One frame for a top-level tween.
    void Tick(float deltaTime);
    void Advance(float deltaTime);
    // Moves a tween inside a sequence to `time` of its own timeline (delay included).
    void GotoNested(float time);
    // Backwards jump inside a sequence; no sequence callbacks run.
    void JumpTo(float time);
    void FinishNow();
    void RenderNow();
    float Position() const;
    float FullDuration() const;
    bool Touched() const { return started || delayElapsed > 0.f; }
    const Tween* Root() const;
    Tween* Root();

    float delayElapsed = 0.f;
    int loop = 0;
    float loopTime = 0.f;
    bool started = false;
    bool loopStart = true;
    bool reachedEnd = false;
    bool alive = true;
    bool paused = false;
    bool busy = false;
    bool finishing = false;
    PendingKill pending = PendingKill::None;
};
