#pragma once
// Tweener<T>: tweens one value (float, Vector2, Vector3, Color) through a getter and a setter,
// from the value the getter gives when the tween starts (after its delay) to an end value.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/tween/tween_math.hpp"
#include "engine/core/tween/tween_options.hpp"

template <class T>
class Tweener final : public TweenOptions<Tweener<T>> {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    // Not yet playing; the Tweens:: helpers hand it to the tween manager.
    static std::shared_ptr<Tweener> Create(Getter getter, Setter setter, T endValue, float duration) {
        return std::shared_ptr<Tweener>(new Tweener(std::move(getter), std::move(setter), endValue, duration));
    }

    // Read from the getter when the tween starts; until then a default value.
    T StartValue() const { return from; }
    T EndValue() const { return to; }

protected:
    float LoopDuration() const override { return length; }
    void Startup() override { from = getter(); }
    void Render(int loopIndex, float loopTime, bool) override {
        float t = length > 0.f ? loopTime / length : 1.f;
        if (this->loopType == LoopType::Yoyo && loopIndex % 2 == 1) t = 1.f - t;
        float eased = Easing::Evaluate(this->ease, t);
        if (this->loopType == LoopType::Incremental && loopIndex > 0) {
            float times = static_cast<float>(loopIndex);
            setter(
                TweenMath::Lerp(TweenMath::Extend(from, to, times), TweenMath::Extend(from, to, times + 1.f), eased));
        } else {
            setter(TweenMath::Lerp(from, to, eased));
        }
        if (this->onUpdate) this->onUpdate();
    }
    void Release() override {
        getter = nullptr;
        setter = nullptr;
        Tween::Release();
    }

private:
    Tweener(Getter g, Setter s, T endValue, float duration)
        : getter(std::move(g)), setter(std::move(s)), to(endValue), length(std::max(duration, 0.f)) {}

    Getter getter;
    Setter setter;
    T from{};
    T to;
    float length;
};
