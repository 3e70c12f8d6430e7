/*
 * Approximates a disc by a filled polygon whose corners are evenly spaced on the circle.
 */
#include "engine/ui/ui_shapes.hpp"

#include <cmath>
#include <vector>

#include "engine/render/renderer.hpp"

void UIShapes::FillCircle(Renderer& renderer, Vector2 centre, float radius, Color color) {
    if (radius <= 0) return;
    constexpr int Sides = 40;
    std::vector<Vector2> points;
    points.reserve(Sides);
    for (int i = 0; i < Sides; ++i) {
        // Corners are 9 degrees apart, so i = 10 is a quarter turn.
        float a = i * 2 * Mathf::PI / Sides;
        points.push_back({centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius});
    }
    renderer.FillPolygon(points, color);
}
