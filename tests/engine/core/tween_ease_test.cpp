/*
 * Checks the easing curves as plain functions from time to progress, with no engine or shared
 * state. Every curve is held to its exact end values, chosen curves to points worked out by hand,
 * and the in-out curves to their symmetry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/tween/ease.hpp"

namespace {
// A new curve has to be added here by hand, or the end-value test will not cover it.
const std::vector<Ease> kAllEases = {
    Ease::Linear,     Ease::InQuad,   Ease::OutQuad,   Ease::InOutQuad,   Ease::InCubic, Ease::OutCubic,
    Ease::InOutCubic, Ease::InSine,   Ease::OutSine,   Ease::InOutSine,   Ease::InQuart, Ease::OutQuart,
    Ease::InOutQuart, Ease::InExpo,   Ease::OutExpo,   Ease::InOutExpo,   Ease::InBack,  Ease::OutBack,
    Ease::InOutBack,  Ease::InBounce, Ease::OutBounce, Ease::InOutBounce,
};

TEST(EaseTest, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (Ease e : kAllEases) {
        SCOPED_TRACE(static_cast<int>(e));
        // Equality is exact on purpose. The bare formula 2^(10(t-1)) behind InExpo gives 0.03125
        // at 0.5 but about 0.00098 at 0, so the ends need their own handling.
        EXPECT_EQ(Easing::Evaluate(e, 0.f), 0.f);
        EXPECT_EQ(Easing::Evaluate(e, 1.f), 1.f);
        // Times outside 0 to 1 are clamped, so an overshooting frame still lands on the end value.
        EXPECT_EQ(Easing::Evaluate(e, -0.5f), 0.f);
        EXPECT_EQ(Easing::Evaluate(e, 1.5f), 1.f);
    }
}

struct Point {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, CurvesPassThroughTheirKnownPoints) {
    // The bounce points depend on each other: OutBounce at 0.5 is 0.765625, InBounce is 1 minus
    // that, or 0.234375, and InOutBounce at 0.25 is half of InBounce at 0.5, or 0.1171875.
    const Point points[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InSine, 0.5f, 1.f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, 0.5f - 0.5f * std::sqrt(0.5f)},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 1.f / 2.75f, 1.f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(static_cast<int>(p.ease));
        EXPECT_NEAR(Easing::Evaluate(p.ease, p.t), p.expected, 1e-5f);
    }
}

TEST(EaseTest, InOutCurvesAreSymmetricAboutTheMiddle) {
    const Ease inOut[] = {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutSine,  Ease::InOutQuart,
                          Ease::InOutExpo, Ease::InOutBack,  Ease::InOutBounce};
    for (Ease e : inOut) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(Easing::Evaluate(e, 0.5f), 0.5f, 1e-6f);
        // Values at equal distances from the middle must add up to 1: InOutQuad gives 0.02 at 0.1
        // and 0.98 at 0.9.
        for (float t : {0.1f, 0.2f, 0.35f, 0.45f})
            EXPECT_NEAR(Easing::Evaluate(e, t) + Easing::Evaluate(e, 1.f - t), 1.f, 1e-5f);
    }
}
}  // namespace
