/*
 * Makes a sprite that spans its whole texture, with 100 pixels per unit when the given value isn't
 * positive.
 */
#include "engine/render/sprite.hpp"

std::shared_ptr<const Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture, Vector2 pivot,
                                             float pixelsPerUnit, SpriteBorder border) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    // Reads the size before the next statement moves `texture` away.
    if (texture) s->rect = {0, 0, float(texture->width()), float(texture->height())};
    s->texture = std::move(texture);
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    s->border = border;
    return s;
}
