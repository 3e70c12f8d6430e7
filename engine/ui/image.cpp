/*
 * Draws a sprite, or a white pixel standing in for one, tinted by the effective colour. DrawUI
 * first fits the rectangle to the sprite's aspect when asked, then picks the draw call by type,
 * and lays the shine band over the result. The fitted rectangle is shared by picture and shine, so
 * both cover the same area.
 */
#include "engine/ui/image.hpp"

#include <algorithm>

#include "engine/render/renderer.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {
// Plain rectangles and fills without a sprite go through one white pixel, so every fill method works.
const Sprite& WhitePixel() {
    // Built on the first call and kept for the rest of the run.
    static const SpritePtr white =
        Sprite::Create("UI white", std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255}));
    return *white;
}
}  // namespace

void Image::SetFillAmount(float amount) { fill = std::clamp(amount, 0.f, 1.f); }

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    // A 200 pixel wide sprite at 50 pixels per unit gives 2 units per pixel and a sizeDelta of
    // 400. That is the final width only while the anchors coincide, since their span is added to
    // it.
    float unitsPerPixel = 100.f / sprite->pixelsPerUnit;
    rt->sizeDelta = {sprite->rect.w * unitsPerPixel, sprite->rect.h * unitsPerPixel};
}

void Image::DrawUI(Renderer& renderer, const UIDrawArgs& args) {
    Color tint = EffectiveColor(args.alpha);
    // A fully transparent image also skips its shine.
    if (tint.a <= 0) return;
    const Sprite& s = sprite ? *sprite : WhitePixel();
    Rect rect = FittedRect(args.rect);
    switch (type) {
        case Type::Simple: renderer.DrawSprite(s, rect, tint); break;
        case Type::Sliced: renderer.DrawSpriteSliced(s, rect, tint, args.scaleFactor); break;
        case Type::Filled:
            if (fill > 0) renderer.DrawSpriteFilled(s, rect, tint, fillMethod, fillOrigin, fill, fillClockwise);
            break;
    }
    if (material.IsKeywordEnabled("SHINE_ON")) DrawShine(renderer, rect, args.alpha);
}

Rect Image::FittedRect(const Rect& rect) const {
    // The height checks keep both divisions below from dividing by zero.
    if (!preserveAspect || !sprite || sprite->rect.h <= 0 || rect.h <= 0) return rect;
    float aspect = sprite->rect.w / sprite->rect.h;
    if (rect.w / rect.h > aspect) {
        float w = rect.h * aspect;
        return {rect.x + (rect.w - w) * 0.5f, rect.y, w, rect.h};
    }
    // A 200x100 sprite (aspect 2) in a 100x100 rectangle gets height 50, moved in by 25 to stay
    // centred.
    float h = rect.w / aspect;
    return {rect.x, rect.y + (rect.h - h) * 0.5f, rect.w, h};
}

void Image::DrawShine(Renderer& renderer, const Rect& rect, float alpha) const {
    float width = material.GetFloat("_ShineWidth", 0.25f) * rect.w;
    float glow = material.GetFloat("_ShineGlow", 0.6f);
    // The band is slanted by its own width and runs from fully left of the image to fully right of it.
    float travel = rect.w + 2 * width;
    // With a 200 wide rectangle and width 50, travel is 300; at location 0.5 left is 50 past the
    // edge, so the band spans 50 to 150, centred.
    float left = rect.x - 2 * width + material.GetFloat("_ShineLocation") * travel;
    Color c{1, 1, 1, glow * alpha};
    // The clip hides the parts of the band that lie outside the picture; each push needs its pop.
    renderer.PushClip(rect);
    renderer.FillPolygon(
        {{left + width, rect.y}, {left + 2 * width, rect.y}, {left + width, rect.yMax()}, {left, rect.yMax()}}, c);
    renderer.PopClip();
}
