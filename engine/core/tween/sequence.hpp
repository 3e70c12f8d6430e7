#pragma once
// Sequence: tweens, pauses and callbacks laid out on one timeline that plays, loops and dies as a
// single tween. A tween put in a sequence stops playing on its own; the sequence plays it, and
// reads its start value only when the playhead first reaches it. Contents can be added until the
// sequence starts playing. Callbacks run when the playhead passes them going forwards (so a Yoyo
// loop's backward half runs none). A sequence's ease applies to its whole timeline (Linear unless set).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/tween/tween_options.hpp"

class Sequence final : public TweenOptions<Sequence> {
public:
    // Not yet playing; Tweens::NewSequence hands it to the tween manager.
    static std::shared_ptr<Sequence> Create();

    // After everything added so far.
    std::shared_ptr<Sequence> Append(const std::shared_ptr<Tween>& tween);
    // Alongside the last tween added with Append or Join.
    std::shared_ptr<Sequence> Join(const std::shared_ptr<Tween>& tween);
    // At `time` seconds from the start, over whatever is there.
    std::shared_ptr<Sequence> Insert(float time, const std::shared_ptr<Tween>& tween);
    std::shared_ptr<Sequence> AppendInterval(float seconds);
    // Pushes everything added so far later by `seconds`.
    std::shared_ptr<Sequence> PrependInterval(float seconds);
    std::shared_ptr<Sequence> AppendCallback(std::function<void()> callback);

protected:
    float LoopDuration() const override { return length; }
    void Render(int loop, float loopTime, bool loopStart) override;
    void RestartLoop() override;
    bool OwnersAlive() const override;
    bool OwnedBy(const Object* object) const override;
    void Release() override;

private:
    Sequence();
    struct Entry {
        float at = 0.f;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
    };
    bool CanChange() const;
    bool Adopt(const std::shared_ptr<Tween>& tween);
    void Place(Entry entry);
    void PlayForward(float to, bool includeStart);
    void PlayBackward(float to);

    std::vector<Entry> entries;
    float length = 0.f;
    float lastAt = 0.f;
    float playhead = 0.f;
};
