#pragma once
// Sprites by name. A sprite is registered as a recipe (a function that paints its picture). A recipe
// that states its size gives its sprite at once and is painted only when the picture's pixels are
// first needed (a back end that shows no picture never needs them); one without a size is painted on
// the first Get. Get of an unknown name logs a warning once and returns nullptr. The game's own
// sprites are registered by content/art.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/pixel_image.hpp"
#include "engine/render/sprite.hpp"

class SpriteLibrary {
public:
    struct Recipe {
        Recipe() = default;
        Recipe(std::function<PixelImage()> paintFn, Vector2 pivot_ = {0.5f, 0.5f}, float pixelsPerUnit_ = 100,
               SpriteBorder border_ = {})
            : paint(std::move(paintFn)), pivot(pivot_), pixelsPerUnit(pixelsPerUnit_), border(border_) {}
        std::function<PixelImage()> paint;
        Vector2 pivot{0.5f, 0.5f};
        float pixelsPerUnit = 100;
        SpriteBorder border;
        // The size that `paint` makes, when known beforehand; 0 × 0 when not.
        int width = 0, height = 0;
    };

    // Adds or replaces the recipe for `name`; a sprite already made from the old recipe is dropped.
    static void Register(const std::string& name, Recipe recipe);
    // Adds or replaces a ready-made sprite.
    static void Add(const std::string& name, SpritePtr sprite);
    static SpritePtr Get(const std::string& name);
    static bool Has(const std::string& name);
    // Registered names in alphabetical order.
    static std::vector<std::string> Names();
    static void Clear();
};
