/*
 * Draws a chain of points as straight segments whose width and colour run from the start values to
 * the end values. The blend follows the distance along the line on screen, not the point index, so
 * uneven spacing doesn't distort it.
 */
#include "engine/render/line_renderer.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"

void LineRenderer::SetPositionCount(int count) { points.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) points[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? points[static_cast<size_t>(index)] : Vector3{};
}

void LineRenderer::DrawWorld(Renderer& renderer, const Camera& camera) {
    if (points.size() < 2 || (startWidth <= 0 && endWidth <= 0)) return;
    std::vector<Vector2> screen;
    // Screen distance from the first point to each point; the leading 0 belongs to the first.
    std::vector<float> along{0};
    for (const Vector3& p : points) {
        Vector3 w = useWorldSpace ? p : transform()->TransformPoint(p);
        Vector3 s = camera.WorldToScreenPoint(w);
        if (!screen.empty()) along.push_back(along.back() + Vector2::Distance(screen.back(), {s.x, s.y}));
        screen.push_back({s.x, s.y});
    }
    // Keeps the shares finite when all points fall on one pixel position.
    float total = std::max(along.back(), 1e-6f);
    float ppu = camera.pixelsPerUnit();
    for (size_t i = 0; i + 1 < screen.size(); ++i) {
        // Segments of 30 and 10 pixels give shares 0, 0.75 and 1; neighbours use the same share at
        // their joint, so width and colour meet there.
        float t0 = along[i] / total, t1 = along[i + 1] / total;
        renderer.DrawLine(screen[i], screen[i + 1], Mathf::Lerp(startWidth, endWidth, t0) * ppu,
                          Mathf::Lerp(startWidth, endWidth, t1) * ppu, Color::Lerp(startColor, endColor, t0),
                          Color::Lerp(startColor, endColor, t1), sprite.get());
    }
}
