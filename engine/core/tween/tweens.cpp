/*
 * Builds tweens and hands them straight to the running engine's manager; settings chained on
 * afterwards are in place before the first tick. Punch and Shake are both reduced to Progress, a
 * float tween from 0 to 1: its getter notes the base value when playback starts, and its setter
 * turns progress into an offset from that base. The two lambdas share the base through a
 * shared_ptr, as each is stored in its own std::function.
 */
#include "engine/core/tween/tweens.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/debug.hpp"
#include "engine/core/random.hpp"
#include "engine/core/tween/tween_manager.hpp"

namespace {
// Without an engine the tween is still returned, so chained calls work, but no manager ticks it.
template <class T>
std::shared_ptr<T> Play(std::shared_ptr<T> tween) {
    if (TweenManager* manager = TweenManager::Current()) manager->Add(tween);
    else Debug::LogError("Tween: no engine is running, so the tween will not play");
    return tween;
}

template <class T>
std::shared_ptr<Tweener<T>> Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return Play(Tweener<T>::Create(std::move(getter), std::move(setter), end, duration));
}

template <class Fn>
int WithManager(Fn fn) {
    TweenManager* manager = TweenManager::Current();
    return manager ? fn(*manager) : 0;
}
}  // namespace

std::shared_ptr<Tweener<float>> Tweens::To(std::function<float()> getter, std::function<void(float)> setter,
                                           float endValue, float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration);
}

std::shared_ptr<Tweener<Vector2>> Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                                             Vector2 endValue, float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration);
}

std::shared_ptr<Tweener<Vector3>> Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                             Vector3 endValue, float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration);
}

std::shared_ptr<Tweener<Color>> Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter,
                                           Color endValue, float duration) {
    return Make(std::move(getter), std::move(setter), endValue, duration);
}

std::shared_ptr<Tweener<float>> Tweens::Progress(std::function<void()> onStart, std::function<void(float)> apply,
                                                 float duration) {
    // The getter doubles as the start hook: the tween's Startup calls it once, after the delay,
    // and its 0 becomes the start value.
    auto start = [onStart = std::move(onStart)] {
        if (onStart) onStart();
        return 0.f;
    };
    // T is spelled out because it cannot be deduced from a lambda.
    return Make<float>(std::move(start), std::move(apply), 1.f, duration);
}

std::shared_ptr<Tweener<float>> Tweens::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                              Vector3 punch, float duration, int vibrato, float elasticity) {
    auto base = std::make_shared<Vector3>();
    float swings = static_cast<float>(std::max(vibrato, 1));
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    auto capture = [base, getter = std::move(getter)] { *base = getter(); };
    auto apply = [base, setter = std::move(setter), punch, swings, elasticity](float p) {
        // One half wave per swing: with 10 swings, p = 0.05 gives a wave of 1 and an offset of
        // 0.95 punch; p = 0.15 gives -1, which elasticity 0.5 and the fade of 0.85 turn into
        // -0.425 punch. At p = 1 the fade is 0, so the value ends on the base.
        float wave = std::sin(Mathf::PI * swings * p);
        if (wave < 0.f) wave *= elasticity;
        setter(*base + punch * (wave * (1.f - p)));
    };
    return Progress(std::move(capture), std::move(apply), duration)->SetEase(Ease::Linear);
}

std::shared_ptr<Tweener<float>> Tweens::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                              float duration, Vector3 strength, int vibrato, float randomness) {
    // The jolts are drawn now, so a seeded run shakes the same way every time.
    int jolts = std::max(1, static_cast<int>(std::lround(static_cast<float>(std::max(vibrato, 1)) * duration)));
    // The first and last points are left at their default, so the shake starts and ends at the
    // base. Vibrato counts jolts per second here: 10 over 0.5 seconds make 5 jolts and 6 points.
    std::vector<Vector3> points(static_cast<size_t>(jolts) + 1);
    float angle = Random::Range(0.f, 360.f);
    for (int k = 1; k < jolts; ++k) {
        // Turning by about 180 degrees throws each jolt to the opposite side; randomness 0 keeps
        // them all on one line.
        if (k > 1) angle += 180.f + Random::Range(-randomness, randomness);
        float fade = 1.f - static_cast<float>(k) / static_cast<float>(jolts);
        float rad = angle * Mathf::Deg2Rad;
        points[static_cast<size_t>(k)] = Vector3(std::cos(rad) * strength.x, std::sin(rad) * strength.y) * fade;
    }
    auto base = std::make_shared<Vector3>();
    auto capture = [base, getter = std::move(getter)] { *base = getter(); };
    auto apply = [base, setter = std::move(setter), points = std::move(points), jolts](float p) {
        float along = std::clamp(p, 0.f, 1.f) * static_cast<float>(jolts);
        // At p = 1 `along` equals `jolts`, and the cap keeps k + 1 on the last valid index. With 5
        // jolts, p = 0.5 gives along 2.5, halfway from point 2 to point 3.
        int k = std::min(static_cast<int>(along), jolts - 1);
        Vector3 offset = TweenMath::Lerp(points[static_cast<size_t>(k)], points[static_cast<size_t>(k) + 1],
                                         along - static_cast<float>(k));
        setter(*base + offset);
    };
    return Progress(std::move(capture), std::move(apply), duration)->SetEase(Ease::Linear);
}

std::shared_ptr<Sequence> Tweens::NewSequence() { return Play(Sequence::Create()); }

// The callback is the OnComplete of a sequence holding just an interval, so a plain kill drops it
// and Kill(true) runs it early.
std::shared_ptr<Sequence> Tweens::DelayedCall(float delay, std::function<void()> callback, bool unscaledTime) {
    return NewSequence()->AppendInterval(delay)->OnComplete(std::move(callback))->SetUpdate(unscaledTime);
}

int Tweens::KillAll(bool complete) {
    return WithManager([complete](TweenManager& m) { return m.KillAll(complete); });
}

int Tweens::Kill(const std::string& id, bool complete) {
    return WithManager([&id, complete](TweenManager& m) { return m.Kill(id, complete); });
}

int Tweens::Kill(const Object* owner, bool complete) {
    return WithManager([owner, complete](TweenManager& m) { return m.Kill(owner, complete); });
}
