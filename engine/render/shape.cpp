/*
 * Describes shapes as functions from a point to a signed distance: negative inside, zero on the
 * outline, positive outside. The factories capture their parameters by value, and the combining
 * methods wrap copies of their operands' functions, so results nest freely and a query runs down
 * the whole chain.
 */
#include "engine/render/shape.hpp"

#include <algorithm>
#include <cmath>

Shape Shape::Circle(Vector2 c, float r) {
    return Shape([=](Vector2 p) { return (p - c).magnitude() - r; });
}

Shape Shape::Ellipse(Vector2 c, float rx, float ry) {
    return Shape([=](Vector2 p) {
        Vector2 q{(p.x - c.x) / rx, (p.y - c.y) / ry};
        float k = q.magnitude();
        // At the centre the gradient below would divide by zero; the nearest outline is the
        // smaller radius away.
        if (k < 1e-6f) return -std::min(rx, ry);
        // First-order distance: the implicit function divided by its gradient's length.
        Vector2 g{q.x / (k * rx), q.y / (k * ry)};
        return (k - 1) / std::max(g.magnitude(), 1e-6f);
    });
}

Shape Shape::RoundedRect(const Rect& r, float radius) {
    // The limit keeps `half` from going negative: a 40 by 20 box allows at most 10.
    radius = std::clamp(radius, 0.f, std::min(r.w, r.h) * 0.5f);
    Vector2 c = r.center();
    Vector2 half{r.w * 0.5f - radius, r.h * 0.5f - radius};
    return Shape([=](Vector2 p) {
        Vector2 d{std::fabs(p.x - c.x) - half.x, std::fabs(p.y - c.y) - half.y};
        Vector2 outside{std::max(d.x, 0.f), std::max(d.y, 0.f)};
        // One of the first two terms is always zero: the first inside the shrunken box, the second
        // outside it. For 40 by 20 with radius 4, the centre gives 0 - 6 - 4 = -10.
        return outside.magnitude() + std::min(std::max(d.x, d.y), 0.f) - radius;
    });
}

Shape Shape::Ring(Vector2 c, float radius, float thickness) {
    return Shape([=](Vector2 p) { return std::fabs((p - c).magnitude() - radius) - thickness * 0.5f; });
}

Shape Shape::Polygon(std::vector<Vector2> v) {
    return Shape([v = std::move(v)](Vector2 p) {
        // Fewer than three points enclose nothing, so every point counts as far outside.
        if (v.size() < 3) return 1e6f;
        float best = Vector2::Dot(p - v[0], p - v[0]);
        bool inside = false;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            Vector2 e = v[j] - v[i], w = p - v[i];
            float t = std::clamp(Vector2::Dot(w, e) / std::max(Vector2::Dot(e, e), 1e-12f), 0.f, 1.f);
            Vector2 b = w - e * t;
            best = std::min(best, Vector2::Dot(b, b));
            // An edge flips `inside` when it spans p's height and p lies on one given side of it.
            // The half-open span counts a shared corner once, and either winding works.
            bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
        }
        float d = std::sqrt(best);
        return inside ? -d : d;
    });
}

Shape Shape::Capsule(Vector2 a, Vector2 b, float r) {
    return Shape([=](Vector2 p) {
        Vector2 pa = p - a, ba = b - a;
        float t = std::clamp(Vector2::Dot(pa, ba) / std::max(Vector2::Dot(ba, ba), 1e-12f), 0.f, 1.f);
        return (pa - ba * t).magnitude() - r;
    });
}

Shape Shape::Star(Vector2 c, float outer, float inner, int points, float rotationDeg) {
    points = std::max(points, 2);
    std::vector<Vector2> v;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between the radii, 36 degrees apart for five points, starting at the
        // top and running clockwise with y down.
        float a = (rotationDeg + i * 180.f / points) * Mathf::Deg2Rad;
        float r = (i % 2 == 0) ? outer : inner;
        v.push_back({c.x + std::sin(a) * r, c.y - std::cos(a) * r});
    }
    return Polygon(std::move(v));
}

Shape Shape::Union(const Shape& o) const {
    return Shape([a = fn, b = o.fn](Vector2 p) { return std::min(a(p), b(p)); });
}

Shape Shape::Intersect(const Shape& o) const {
    return Shape([a = fn, b = o.fn](Vector2 p) { return std::max(a(p), b(p)); });
}

Shape Shape::Subtract(const Shape& o) const {
    // Negating the distance turns the other shape inside out.
    return Shape([a = fn, b = o.fn](Vector2 p) { return std::max(a(p), -b(p)); });
}

Shape Shape::Grow(float amount) const {
    return Shape([a = fn, amount](Vector2 p) { return a(p) - amount; });
}

Shape Shape::Translated(Vector2 offset) const {
    return Shape([a = fn, offset](Vector2 p) { return a(p - offset); });
}

Shape Shape::Rotated(float degrees, Vector2 pivot) const {
    // The query point is turned back by the opposite angle, which turns the shape forward.
    float s = std::sin(-degrees * Mathf::Deg2Rad), c = std::cos(-degrees * Mathf::Deg2Rad);
    return Shape([a = fn, s, c, pivot](Vector2 p) {
        Vector2 d = p - pivot;
        return a({pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c});
    });
}
