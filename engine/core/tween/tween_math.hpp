#pragma once
// The arithmetic value tweens need, for every type they can tween. Lerp is unclamped (the back
// eases overshoot) and gives exactly `a` at t = 0 and exactly `b` at t = 1.
#include "engine/core/math.hpp"

namespace TweenMath {
inline float Lerp(float a, float b, float t) { return a * (1.f - t) + b * t; }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// a + (b - a) * times: the value `times` whole changes on from a.
inline float Extend(float a, float b, float times) { return a + (b - a) * times; }
inline Vector2 Extend(Vector2 a, Vector2 b, float times) { return a + (b - a) * times; }
inline Vector3 Extend(Vector3 a, Vector3 b, float times) { return a + (b - a) * times; }
inline Color Extend(Color a, Color b, float times) {
    return {Extend(a.r, b.r, times), Extend(a.g, b.g, times), Extend(a.b, b.b, times), Extend(a.a, b.a, times)};
}
}  // namespace TweenMath
