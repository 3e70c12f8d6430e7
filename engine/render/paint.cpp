/*
 * Turns colours and gradients into functions from a point to a colour. The gradient builders
 * reduce a point to one number t, which Sample looks up in the stops.
 */
#include "engine/render/paint.hpp"

Paint::Paint(Color c) : fn([c](Vector2) { return c; }) {}

Color Paint::Sample(const Stops& stops, float t) {
    if (stops.empty()) return Color::clear();
    if (t <= stops.front().first) return stops.front().second;
    for (size_t i = 1; i < stops.size(); ++i) {
        // With stops at 0, 0.5 and 1, a t of 0.75 stops at i = 2 with k = 0.25 / 0.5 = 0.5.
        if (t <= stops[i].first) {
            float span = stops[i].first - stops[i - 1].first;
            float k = span > 0 ? (t - stops[i - 1].first) / span : 1;
            return Color::Lerp(stops[i - 1].second, stops[i].second, k);
        }
    }
    return stops.back().second;
}

Paint Paint::Linear(Vector2 from, Vector2 to, Color a, Color b) { return Linear(from, to, Stops{{0, a}, {1, b}}); }

Paint Paint::Linear(Vector2 from, Vector2 to, Stops stops) {
    Vector2 axis = to - from;
    // The floor keeps the division finite when both points coincide.
    float len2 = std::max(axis.sqrMagnitude(), 1e-12f);
    return Paint([=](Vector2 p) { return Sample(stops, Vector2::Dot(p - from, axis) / len2); });
}

Paint Paint::Radial(Vector2 centre, float radius, Color inner, Color outer) {
    return Radial(centre, radius, Stops{{0, inner}, {1, outer}});
}

Paint Paint::Radial(Vector2 centre, float radius, Stops stops) {
    float r = std::max(radius, 1e-6f);
    return Paint([=](Vector2 p) { return Sample(stops, (p - centre).magnitude() / r); });
}
