#pragma once
// Easing curves: each maps a tween's linear progress in [0, 1] to the progress it shows.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Easing {
// Exactly 0 at t <= 0 and exactly 1 at t >= 1; the back curves overshoot in between.
float Evaluate(Ease ease, float t);
}  // namespace Easing
