/*
 * Builds a timeline of entries sorted by start time and plays it by moving a playhead. The
 * building calls check that changes are still allowed, then Place stores the entry and stretches
 * the length. Render maps loop time through the ease to a playhead position and plays forward or
 * backward depending on where the playhead was. Child tweens are driven through GotoNested.
 */
#include "engine/core/tween/sequence.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/debug.hpp"

// The constructor is private, so std::make_shared could not reach it.
std::shared_ptr<Sequence> Sequence::Create() { return std::shared_ptr<Sequence>(new Sequence()); }

Sequence::Sequence() { ease = Ease::Linear; }

std::shared_ptr<Sequence> Sequence::Append(const std::shared_ptr<Tween>& tween) {
    if (Adopt(tween)) {
        // Remembered for Join: after appending 1 s and then 2 s, lastAt is 1 and length 3.
        lastAt = length;
        Place({length, tween, nullptr});
    }
    return Me();
}

std::shared_ptr<Sequence> Sequence::Join(const std::shared_ptr<Tween>& tween) {
    if (Adopt(tween)) Place({lastAt, tween, nullptr});
    return Me();
}

// Leaves lastAt alone, so a later Join still lines up with the last Append.
std::shared_ptr<Sequence> Sequence::Insert(float time, const std::shared_ptr<Tween>& tween) {
    if (Adopt(tween)) Place({std::max(time, 0.f), tween, nullptr});
    return Me();
}

std::shared_ptr<Sequence> Sequence::AppendInterval(float seconds) {
    if (CanChange()) length += std::max(seconds, 0.f);
    return Me();
}

std::shared_ptr<Sequence> Sequence::PrependInterval(float seconds) {
    if (!CanChange()) return Me();
    seconds = std::max(seconds, 0.f);
    for (Entry& e : entries) e.at += seconds;
    // Moves with the entries, or a later Join would start too early.
    lastAt += seconds;
    length += seconds;
    return Me();
}

std::shared_ptr<Sequence> Sequence::AppendCallback(std::function<void()> callback) {
    // Empty callbacks are dropped here because PlayForward calls them unchecked.
    if (CanChange() && callback) Place({length, nullptr, std::move(callback)});
    return Me();
}

bool Sequence::CanChange() const {
    if (Touched() || parent || !IsActive()) {
        Debug::LogError("Tween: a sequence can only be changed before it starts playing, and not once inside another");
        return false;
    }
    return true;
}

bool Sequence::Adopt(const std::shared_ptr<Tween>& tween) {
    if (!CanChange()) return false;
    if (!tween || tween.get() == this || tween->parent || tween->Touched() || !tween->alive) {
        Debug::LogError(
            "Tween: only a live tween that has not started and is in no other sequence can join a sequence");
        return false;
    }
    tween->parent = this;
    // A child must fill a finite stretch of the timeline, so a negative loop count becomes one
    // loop.
    if (tween->loops < 0) tween->loops = 1;
    return true;
}

void Sequence::Place(Entry entry) {
    // With length 3, a 1 s tween at 0.5 changes nothing, while one at 2.5 extends it to 3.5.
    if (entry.tween) length = std::max(length, entry.at + entry.tween->FullDuration());
    // Keep the timeline ordered by start time; equal times keep the order they were added in.
    auto at =
        std::upper_bound(entries.begin(), entries.end(), entry.at, [](float t, const Entry& e) { return t < e.at; });
    entries.insert(at, std::move(entry));
}

void Sequence::Render(int loopIndex, float loopTime, bool loopStart) {
    // A sequence without length counts as finished, which avoids dividing by zero.
    float t = length > 0.f ? loopTime / length : 1.f;
    bool backward = length > 0.f && loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    if (backward) t = 1.f - t;
    float to = length * Easing::Evaluate(ease, t);
    if (to >= playhead) PlayForward(to, loopStart && !backward);
    else PlayBackward(to);
    if (!Halted() && onUpdate) onUpdate();
}

void Sequence::PlayForward(float to, bool includeStart) {
    float from = playhead;
    playhead = to;
    for (size_t i = 0; i < entries.size() && entries[i].at <= to; ++i) {
        Entry& e = entries[i];
        // Tweens already passed are driven too, so a large step still brings them to their end.
        // Callbacks exactly at the old playhead ran last time, except at a loop's start, where one
        // at 0 has yet to run.
        if (e.tween) e.tween->GotoNested(to - e.at);
        else if (e.at > from || (includeStart && e.at >= from)) e.callback();
        // A callback may have stopped the sequence, and later entries must then stay untouched.
        if (Halted()) return;
    }
}

void Sequence::PlayBackward(float to) {
    playhead = to;
    // Runs from last to first so that, where tweens share a target, the earliest one writes last.
    // Tweens never reached are skipped.
    for (size_t i = entries.size(); i-- > 0;) {
        Entry& e = entries[i];
        if (!e.tween || !e.tween->Touched()) continue;
        e.tween->GotoNested(std::max(to - e.at, 0.f));
        if (Halted()) return;
    }
}

void Sequence::RestartLoop() { PlayBackward(0.f); }

bool Sequence::OwnersAlive() const {
    if (!Tween::OwnersAlive()) return false;
    return std::all_of(entries.begin(), entries.end(),
                       [](const Entry& e) { return !e.tween || e.tween->OwnersAlive(); });
}

bool Sequence::OwnedBy(const Object* object) const {
    if (Tween::OwnedBy(object)) return true;
    return std::any_of(entries.begin(), entries.end(),
                       [object](const Entry& e) { return e.tween && e.tween->OwnedBy(object); });
}

void Sequence::Release() {
    for (Entry& e : entries) {
        if (e.tween) e.tween->Release();
        // Frees what the callback captured, which may include a pointer that keeps this sequence
        // alive.
        e.callback = nullptr;
    }
    Tween::Release();
}
