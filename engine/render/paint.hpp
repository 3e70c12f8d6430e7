#pragma once
// What the pixel painter fills a shape with: one colour, or a linear or radial gradient through
// colour stops. Coordinates are image pixels, as for Shape.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"

class Paint {
public:
    using Stops = std::vector<std::pair<float, Color>>;  // (position 0..1, colour), ascending

    Paint(Color c);  // implicit on purpose: a plain colour is the common paint

    static Paint Solid(Color c) { return Paint(c); }
    // Colour `a` at `from`, `b` at `to`, blended along the line between them and held beyond.
    static Paint Linear(Vector2 from, Vector2 to, Color a, Color b);
    static Paint Linear(Vector2 from, Vector2 to, Stops stops);
    // `inner` at the centre to `outer` at `radius` and beyond.
    static Paint Radial(Vector2 centre, float radius, Color inner, Color outer);
    static Paint Radial(Vector2 centre, float radius, Stops stops);

    Color At(Vector2 p) const { return fn(p); }

private:
    explicit Paint(std::function<Color(Vector2)> f) : fn(std::move(f)) {}
    static Color Sample(const Stops& stops, float t);
    std::function<Color(Vector2)> fn;
};
