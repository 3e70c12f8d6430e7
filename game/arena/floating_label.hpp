#pragma once
// A short word that rises from a tank and fades, such as what a pickup just gave it. Drawn in the
// world with a dark rim, never smaller on screen than MinPixels so that it reads on a phone; it
// lives on game time and removes itself.
#include <string>

#include "engine/core/core.hpp"
#include "engine/render/world_renderer.hpp"

class FloatingLabel : public WorldRenderer {
public:
    // Drawn above the tanks, their bars and their bullets.
    static constexpr int Order = 40;
    static constexpr float MinPixels = 22;

    std::string text;
    Color color = Color::white();
    // World height of the letters.
    float height = 0.36f;
    // World units it rises over its life, and its life in seconds.
    float rise = 0.9f;
    float lifetime = 1.2f;

    // A new label over `tank`, starting just above its bar.
    static FloatingLabel* Show(const std::string& text, Color color, const Transform* tank);

    float age() const { return elapsed; }
    // Opacity now: full, then fading over the last third of its life.
    float opacity() const;

    void Update() override;
    void DrawWorld(Renderer& renderer, const Camera& camera) override;

private:
    Vector3 origin;
    float elapsed = 0;
};
