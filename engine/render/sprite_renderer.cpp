/*
 * Turns a world placement into a rectangle in screen pixels and passes it to the Renderer.
 * DrawWorld gives DrawAt the object's own transform and colour; DrawAt changes nothing in the
 * component, so it can be called repeatedly with other placements.
 */
#include "engine/render/sprite_renderer.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"

Vector2 SpriteRenderer::size() const {
    if (!sprite) return {};
    Vector3 s = transform()->lossyScale();
    Vector2 w = sprite->worldSize();
    return {w.x * std::fabs(s.x), w.y * std::fabs(s.y)};
}

void SpriteRenderer::DrawWorld(Renderer& renderer, const Camera& camera) {
    Transform* t = transform();
    DrawAt(renderer, camera, t->position(), t->rotationZ(), t->lossyScale(), color);
}

void SpriteRenderer::DrawAt(Renderer& renderer, const Camera& camera, Vector3 position, float rotationZ, Vector3 scale,
                            Color tint) const {
    if (!sprite || tint.a <= 0) return;
    float ppu = camera.pixelsPerUnit();
    Vector2 world = sprite->worldSize();
    // A sprite 2 units wide at scale -1.5 and 40 pixels per unit gives w = 120; the sign matters
    // only for mirroring.
    float w = world.x * std::fabs(scale.x) * ppu, h = world.y * std::fabs(scale.y) * ppu;
    if (w < 0.01f || h < 0.01f) return;
    Vector3 centre = camera.WorldToScreenPoint(position);
    // Skip pictures that lie wholly off screen (the radius covers any rotation).
    float radius = std::sqrt(w * w + h * h);
    if (centre.x + radius < 0 || centre.y + radius < 0 || centre.x - radius > renderer.width() ||
        centre.y - radius > renderer.height())
        return;
    // A flip flag and a negative scale cancel out: flipX with scale.x = -1 draws unmirrored.
    bool mirrorX = flipX != (scale.x < 0), mirrorY = flipY != (scale.y < 0);
    // The sprite pivot counts from the bottom-left; on screen it counts from the top-left.
    Vector2 pivot{sprite->pivot.x, 1 - sprite->pivot.y};
    // Keeps the same picture point on the object: with pivot.x 0.25 and w 100, the mirrored
    // rectangle starts 75 pixels left of the position, not 25.
    if (mirrorX) pivot.x = 1 - pivot.x;
    if (mirrorY) pivot.y = 1 - pivot.y;
    Rect dst{centre.x - pivot.x * w, centre.y - pivot.y * h, w, h};
    float angle = camera.WorldToScreenAngle(rotationZ);
    // The sliced call carries no mirror flags, so mirrored sprites take the plain path.
    if (drawMode == SpriteDrawMode::Sliced && !sprite->border.IsZero() && !mirrorX && !mirrorY) {
        renderer.DrawSpriteSliced(*sprite, dst, tint, ppu / sprite->pixelsPerUnit, angle, pivot);
    } else {
        renderer.DrawSprite(*sprite, dst, tint, angle, pivot, mirrorX, mirrorY);
    }
}
