#pragma once
// Makes a tank's death show: when the tank is switched off with no health left, a charred wreck of
// its hull stays where it died, on a scorch mark, for a while, and the camera gives a short kick.
// Presentation only: the wreck has no collider and nothing in play reads it.
#include <string>

#include "engine/core/core.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"

class WreckOnDeath : public Component {
public:
    // The hull picture the wreck copies (sprite, turn and size).
    Ref<SpriteRenderer> body;
    SpritePtr scorch;
    // World size of the scorch mark.
    float scorchSize = 1.3f;
    // Game seconds the wreck stays.
    float lifetime = 8.f;
    // Camera shake preset played at the death ("" for none).
    std::string shake = "ExplosionLight";

    void OnDisable() override;
};
