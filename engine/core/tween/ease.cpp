/*
 * Turns linear progress into eased progress with pure functions that keep no state. Evaluate
 * settles both ends first, then picks a formula; the out curves mirror the in curves, and InOut
 * joins two half-size curves at 0.5.
 */
#include "engine/core/tween/ease.hpp"

#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979f;
// How far the back curves pull past their ends.
constexpr float kBack = 1.70158f;
// InOut halves its curves, so the pull is stronger here: InBack dips to about -0.1, this constant
// to about -0.2, which is halved to -0.1 again.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at 1, the first ending at t = 1 / 2.75. The later ones bottom out at
// 0.75, 0.9375 and 0.984375, so each rebound is a quarter as deep as the one before.
float BounceOut(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The in-out curves run the in half on [0, 0.5) and the out half on [0.5, 1].
template <class In, class Out>
float InOut(float t, In in, Out out) {
    // With the quad curves, 0.25 gives in(0.5) * 0.5 = 0.125 and 0.75 gives 0.5 + 0.75 * 0.5 =
    // 0.875.
    return t < 0.5f ? in(2.f * t) * 0.5f : 0.5f + out(2.f * t - 1.f) * 0.5f;
}

float Power(float t, int n) {
    float r = 1.f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float PowerIn(float t, int n) { return Power(t, n); }
// The in curve reversed in time and value: t = 0.25 with n = 2 gives 1 - 0.5625 = 0.4375.
float PowerOut(float t, int n) { return 1.f - Power(1.f - t, n); }
}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    // The ends need their own answers because some formulas miss them: InExpo would give 2^-10 at
    // 0, and OutExpo 1 - 2^-10 at 1.
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return PowerIn(t, 2);
        case Ease::OutQuad: return PowerOut(t, 2);
        case Ease::InOutQuad:
            return InOut(
                t, [](float u) { return PowerIn(u, 2); }, [](float u) { return PowerOut(u, 2); });
        case Ease::InCubic: return PowerIn(t, 3);
        case Ease::OutCubic: return PowerOut(t, 3);
        case Ease::InOutCubic:
            return InOut(
                t, [](float u) { return PowerIn(u, 3); }, [](float u) { return PowerOut(u, 3); });
        case Ease::InQuart: return PowerIn(t, 4);
        case Ease::OutQuart: return PowerOut(t, 4);
        case Ease::InOutQuart:
            return InOut(
                t, [](float u) { return PowerIn(u, 4); }, [](float u) { return PowerOut(u, 4); });
        case Ease::InSine: return 1.f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine: return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine: return 0.5f * (1.f - std::cos(t * kPi));
        case Ease::InExpo: return std::exp2(10.f * t - 10.f);
        case Ease::OutExpo: return 1.f - std::exp2(-10.f * t);
        case Ease::InOutExpo:
            return InOut(
                t, [](float u) { return std::exp2(10.f * u - 10.f); },
                [](float u) { return 1.f - std::exp2(-10.f * u); });
        // The bracket is negative until t is about 0.63, so progress first runs below 0.
        case Ease::InBack: return t * t * ((kBack + 1.f) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1.f;
            return 1.f + u * u * ((kBack + 1.f) * u + kBack);
        }
        case Ease::InOutBack:
            return InOut(
                t, [](float u) { return u * u * ((kBackInOut + 1.f) * u - kBackInOut); },
                [](float u) {
                    float v = u - 1.f;
                    return 1.f + v * v * ((kBackInOut + 1.f) * v + kBackInOut);
                });
        case Ease::InBounce: return 1.f - BounceOut(1.f - t);
        case Ease::OutBounce: return BounceOut(t);
        case Ease::InOutBounce:
            return InOut(
                t, [](float u) { return 1.f - BounceOut(1.f - u); }, BounceOut);
    }
    // Reached only by a value outside the enumerators, which then plays as linear.
    return t;
}
