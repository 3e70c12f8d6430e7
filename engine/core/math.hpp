/*
 * Vector and colour arithmetic by value, plus interpolation and angle helpers on plain floats.
 * Angles are in degrees. Interpolation differs by type: the vector versions and LerpUnclamped run
 * past the end points when t leaves [0, 1], while Color::Lerp and Mathf::Lerp clamp t. The angle
 * helpers build on each other: MoveTowardsAngle uses DeltaAngle, which relies on WrapAngle to pick
 * the short way round.
 */
#pragma once
// Small value types shared by every engine facility: vectors, colours and float helpers.
#include <algorithm>
#include <cmath>

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison per component, with no tolerance for rounding.
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Unit vector in the same direction; zero for a (near) zero vector.
    Vector2 normalized() const {
        // The threshold avoids dividing by a length of or near zero. (3, 4) has length 5 and gives
        // (0.6, 0.8).
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    // Signed angle from a to b in degrees, counter-clockwise positive.
    static float SignedAngle(Vector2 a, Vector2 b) {
        // atan2 of the cross and dot products, so neither vector needs unit length; the factor
        // turns radians into degrees. From (1, 0) to (0, 1) the cross is 1 and the dot 0, which
        // gives 90.
        return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * 57.29578f;
    }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    // The normal must have unit length, or the result is scaled wrongly. Direction (1, -1) on
    // normal (0, 1) has dot -1 and becomes (1, 1).
    static Vector2 Reflect(Vector2 dir, Vector2 normal) { return dir - normal * (2.f * Dot(dir, normal)); }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 right() { return {1, 0}; }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    // Implicit both ways, and z is dropped here without notice: Vector2::Distance on two Vector3
    // values that differ only in z returns 0.
    constexpr operator Vector2() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Colour with float channels in [0, 1].
struct Color {
    // Opaque white by default. The constructor stores channels as given, without clamping them.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static Color Lerp(Color x, Color y, float t) {
        t = std::clamp(t, 0.f, 1.f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // From 0xRRGGBB.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        // Bits above the lowest 24 are ignored, so alpha comes only from the second argument.
        // 0xFF8000 gives r = 1, g = 128/255 (about 0.502) and b = 0.
        return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
};

namespace Mathf {
constexpr float PI = 3.14159265358979f;
constexpr float Deg2Rad = PI / 180.f;
constexpr float Rad2Deg = 180.f / PI;
inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Wraps an angle in degrees to (-180, 180].
inline float WrapAngle(float deg) {
    // fmod keeps the sign and leaves a value between -360 and 360, so one correction by a full
    // turn is enough: 270 becomes -90, and -180 becomes 180.
    deg = std::fmod(deg, 360.f);
    if (deg > 180.f) deg -= 360.f;
    if (deg <= -180.f) deg += 360.f;
    return deg;
}
// From 350 to 10 the raw difference of -340 wraps to 20.
inline float DeltaAngle(float from, float to) { return WrapAngle(to - from); }
// Moves an angle towards a target by at most maxDelta degrees, the short way round.
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    float d = DeltaAngle(current, target);
    // Returning the target itself prevents overshoot and ends exactly on it. Otherwise the result
    // is not wrapped: 350 towards 30 by 15 gives 365. A target exactly opposite is approached in
    // the positive direction.
    if (std::fabs(d) <= maxDelta) return target;
    return current + (d > 0 ? maxDelta : -maxDelta);
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // The last step lands on the target: from 0 to 10 by 3 the values are 3, 6, 9, 10. A negative
    // maxDelta moves away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
}  // namespace Mathf
