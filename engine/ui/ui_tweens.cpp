/*
 * Each shortcut gives Tweens::To a getter, a setter, an end value and a duration, and names the
 * element as owner. The lambdas hold a raw pointer to the element, so the SetOwner call is what
 * ties the tween's life to it and must not be left out.
 */
#include "engine/ui/ui_tweens.hpp"

#include "engine/core/tween/tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

// Writes only the alpha, so the graphic's red, green and blue can change while it fades.
std::shared_ptr<Tweener<float>> DOFade(Graphic* g, float endAlpha, float duration) {
    return Tweens::To([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, endAlpha, duration)->SetOwner(g);
}

std::shared_ptr<Tweener<float>> DOFade(CanvasGroup* group, float endAlpha, float duration) {
    return Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, endAlpha, duration)
        ->SetOwner(group);
}

// Writes the whole colour, alpha included, so it competes with a DOFade running on the same
// graphic.
std::shared_ptr<Tweener<Color>> DOColor(Graphic* g, Color endValue, float duration) {
    return Tweens::To([g] { return g->color; }, [g](Color c) { g->color = c; }, endValue, duration)->SetOwner(g);
}

std::shared_ptr<Tweener<float>> DOFillAmount(Image* image, float endValue, float duration) {
    return Tweens::To([image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); }, endValue,
                      duration)
        ->SetOwner(image);
}

// The lambdas keep their own copies of the property name, as they outlive this call. A parameter
// that was never set reads as 0, so the tween starts there.
std::shared_ptr<Tweener<float>> DOMaterialFloat(Image* image, std::string property, float endValue, float duration) {
    return Tweens::To([image, property] { return image->material.GetFloat(property); },
                      [image, property](float v) { image->material.SetFloat(property, v); }, endValue, duration)
        ->SetOwner(image);
}

std::shared_ptr<Tweener<Vector2>> DOAnchorPos(RectTransform* rect, Vector2 endValue, float duration) {
    return Tweens::To([rect] { return rect->anchoredPosition(); }, [rect](Vector2 p) { rect->SetAnchoredPosition(p); },
                      endValue, duration)
        ->SetOwner(rect);
}

std::shared_ptr<Tweener<Vector2>> DOSizeDelta(RectTransform* rect, Vector2 endValue, float duration) {
    return Tweens::To([rect] { return rect->sizeDelta; }, [rect](Vector2 s) { rect->sizeDelta = s; }, endValue,
                      duration)
        ->SetOwner(rect);
}
