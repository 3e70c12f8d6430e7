#pragma once
// Draws the Image on its own object in the world, upright and `size` world units large at the
// object's position, with the image's sprite, colour, type and fill. It lets a bar above a tank use
// the UI image's fill amount and fill tweens without a canvas in the world.
#include "engine/core/math.hpp"
#include "engine/render/world_renderer.hpp"

class WorldImage : public WorldRenderer {
public:
    Vector2 size{1, 1};

    void DrawWorld(Renderer& renderer, const Camera& camera) override;
};
