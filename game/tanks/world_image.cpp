/*
 * Projects the object's position to the screen, sizes a rectangle around it from the world scale
 * and camera zoom, and hands it to the renderer call that fits the image's type.
 */
#include "game/tanks/world_image.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/image.hpp"

void WorldImage::DrawWorld(Renderer& renderer, const Camera& camera) {
    Image* image = GetComponent<Image>();
    if (!image || !image->enabled() || !image->sprite) return;
    Color tint = image->EffectiveColor(1);
    if (tint.a <= 0) return;
    Vector3 centre = camera.WorldToScreenPoint(transform()->position());
    Vector3 scale = transform()->lossyScale();
    float ppu = camera.pixelsPerUnit();
    // With size 1, scale 2 and 50 pixels per unit, w is 100 and the rectangle starts 50 pixels
    // left of the centre.
    float w = size.x * scale.x * ppu, h = size.y * scale.y * ppu;
    Rect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    const Sprite& sprite = *image->sprite;
    switch (image->type) {
        case Image::Type::Simple: renderer.DrawSprite(sprite, dst, tint); break;
        // The last argument is the ratio of camera to sprite pixels per unit: 100 against 50 gives
        // 2.
        case Image::Type::Sliced: renderer.DrawSpriteSliced(sprite, dst, tint, ppu / sprite.pixelsPerUnit); break;
        case Image::Type::Filled:
            if (image->fillAmount() > 0)
                renderer.DrawSpriteFilled(sprite, dst, tint, image->fillMethod, image->fillOrigin, image->fillAmount(),
                                          image->fillClockwise);
            break;
    }
}
