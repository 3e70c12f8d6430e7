#pragma once
// A picture filling its RectTransform: stretched (Simple), nine-sliced by the sprite's border (Sliced),
// or partly shown by its fill amount (Filled: horizontal, vertical or radial, from a chosen origin).
// Without a sprite it draws a plain rectangle of its colour. With the material keyword "SHINE_ON" a
// light band crosses it at "_ShineLocation" (0 = left edge, 1 = past the right edge).
#include "engine/render/draw_style.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_material.hpp"

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    FillOrigin fillOrigin = FillOrigin::Top;
    bool fillClockwise = true;
    bool preserveAspect = false;
    UIMaterial material;

    Image() = default;
    explicit Image(SpritePtr s, Color c = Color::white()) : sprite(std::move(s)) { color = c; }

    float fillAmount() const { return fill; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    // Sizes the RectTransform to the sprite's pixels (at 100 pixels per unit, one canvas unit a pixel).
    void SetNativeSize();

    void DrawUI(Renderer& renderer, const UIDrawArgs& args) override;

private:
    Rect FittedRect(const Rect& rect) const;
    void DrawShine(Renderer& renderer, const Rect& rect, float alpha) const;

    float fill = 1.f;
};
