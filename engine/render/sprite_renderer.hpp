#pragma once
// Draws a sprite at its object's position, turned with its world rotation and sized by the sprite's
// world size times the object's scale (a negative scale mirrors it). In Sliced mode the sprite's
// border corners keep their world size while the rest stretches with the scale (walls of any length).
#include "engine/render/sprite.hpp"
#include "engine/render/world_renderer.hpp"

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public WorldRenderer {
public:
    SpritePtr sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;

    SpriteRenderer() = default;
    explicit SpriteRenderer(SpritePtr s, int order = 0) : sprite(std::move(s)) { sortingOrder = order; }

    // World size of the drawn picture (sprite size times the absolute scale); zero without a sprite.
    Vector2 size() const;

    void DrawWorld(Renderer& renderer, const Camera& camera) override;
    // Draws this renderer's sprite, flips and draw mode at another placement and colour: many
    // pictures of one look (track marks) share one renderer.
    void DrawAt(Renderer& renderer, const Camera& camera, Vector3 position, float rotationZ, Vector3 scale,
                Color tint) const;
};
