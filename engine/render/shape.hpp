#pragma once
// A 2D shape for the pixel painter, given as a signed distance in pixels: negative inside, positive
// outside, zero on the edge. Painting uses the distance for anti-aliased edges, outlines and soft
// shadows. Coordinates are image pixels (y down); a pixel's centre is at (x + 0.5, y + 0.5).
#include <functional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/rect.hpp"

class Shape {
public:
    using DistanceFn = std::function<float(Vector2)>;
    explicit Shape(DistanceFn distance) : fn(std::move(distance)) {}

    float Distance(Vector2 p) const { return fn(p); }

    static Shape Circle(Vector2 centre, float radius);
    // Ellipse with radii rx, ry; the distance is approximate away from the edge.
    static Shape Ellipse(Vector2 centre, float rx, float ry);
    static Shape RoundedRect(const Rect& r, float radius);
    // A band of `thickness` centred on the circle of `radius`.
    static Shape Ring(Vector2 centre, float radius, float thickness);
    // Any simple polygon, points in order (either winding).
    static Shape Polygon(std::vector<Vector2> points);
    // A segment with round ends.
    static Shape Capsule(Vector2 a, Vector2 b, float radius);
    // A star with `points` tips; rotation 0 puts a tip straight up.
    static Shape Star(Vector2 centre, float outerRadius, float innerRadius, int points, float rotationDeg = 0);

    Shape Union(const Shape& other) const;
    Shape Intersect(const Shape& other) const;
    Shape Subtract(const Shape& other) const;
    // Grows the shape by `amount` pixels (shrinks when negative), rounding its corners.
    Shape Grow(float amount) const;
    Shape Translated(Vector2 offset) const;
    // Turns the shape by `degrees` (clockwise on the image) about `pivot`.
    Shape Rotated(float degrees, Vector2 pivot) const;

private:
    DistanceFn fn;
};
