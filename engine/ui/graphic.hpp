#pragma once
// Base of the UI components that draw inside their RectTransform: a colour, whether the pointer can
// hit it (raycastTarget), and a tint that a Selectable sets for its pressed or disabled look.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/rect.hpp"

class Renderer;
class RectTransform;

struct UIDrawArgs {
    Rect rect;              // screen pixels
    float alpha = 1;        // product of the fade groups above
    float scaleFactor = 1;  // screen pixels per canvas unit (text sizes, borders)
};

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // colour × state tint, with alpha also multiplied by the fade groups' `groupAlpha`.
    Color EffectiveColor(float groupAlpha) const;
    Color stateTint() const { return tint; }
    void SetStateTint(Color c) { tint = c; }

    // Called by the UI system in draw order (parents before children, siblings in order).
    virtual void DrawUI(Renderer& renderer, const UIDrawArgs& args) = 0;

private:
    Color tint = Color::white();
};
