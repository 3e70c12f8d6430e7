#pragma once
// Draws a line through its points, its width and colour blended from start to end along its length.
// Points are world positions (or local to the object when useWorldSpace is false); widths are world
// units. With a sprite, the picture runs along each segment (a glowing beam, say).
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/render/world_renderer.hpp"

class LineRenderer : public WorldRenderer {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    SpritePtr sprite;

    int positionCount() const { return static_cast<int>(points.size()); }
    // New points start at the origin; surplus points are dropped.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (read as zero).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { points = std::move(positions); }
    const std::vector<Vector3>& positions() const { return points; }
    // Sets startWidth and endWidth together.
    void SetWidth(float width) { startWidth = endWidth = width; }

    void DrawWorld(Renderer& renderer, const Camera& camera) override;

private:
    std::vector<Vector3> points;
};
