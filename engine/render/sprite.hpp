#pragma once
// A region of a Texture drawn as one picture. The pivot is the point that sits on an object's position
// (0..1 across the region, (0, 0) bottom-left, (0.5, 0.5) the centre); pixelsPerUnit sets the world
// size; a border (in texture pixels) marks the corners that a sliced drawing keeps unstretched.
#include <memory>
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/rect.hpp"
#include "engine/render/texture.hpp"

struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
    constexpr bool operator==(const SpriteBorder&) const = default;
    constexpr bool IsZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

class Sprite {
public:
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;  // region of the texture, in texture pixels
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    SpriteBorder border;

    // A sprite over the whole texture.
    static std::shared_ptr<const Sprite> Create(std::string name, std::shared_ptr<Texture> texture,
                                                Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                                SpriteBorder border = {});

    // Size in world units at scale 1.
    Vector2 worldSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;
