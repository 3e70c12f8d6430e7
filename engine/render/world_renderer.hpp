#pragma once
// Base of the components that draw in the world (sprites, lines, particles). While active and
// enabled it is listed with the RenderSystem, which draws the list through the main camera by
// sortingOrder (lower first; equal orders in the order they were first enabled).
#include "engine/core/component.hpp"

class Camera;
class Renderer;

class WorldRenderer : public Component {
public:
    int sortingOrder = 0;

    WorldRenderer() = default;
    WorldRenderer(const WorldRenderer& other);
    ~WorldRenderer() override;

    // Draws this frame's picture; called by the RenderSystem in its Draw phase.
    virtual void DrawWorld(Renderer& renderer, const Camera& camera) = 0;

    // Subclasses that override these call them too.
    void OnEnable() override;
    void OnDisable() override;

    // First-enabled order, used to break sorting ties; 0 until first enabled.
    unsigned long long drawSerial() const { return serial; }

private:
    friend class RenderSystem;
    unsigned long long serial = 0;
    // Place in the render system's list while listed, so listing and unlisting take constant time.
    size_t listIndex = static_cast<size_t>(-1);
};
