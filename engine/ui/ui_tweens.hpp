#pragma once
// Tween shortcuts for UI elements. Each tween is owned by the element, so it dies (untouched) with it.
// UI animations usually run while the game is paused: add ->SetUpdate(true) for unscaled time.
#include <memory>
#include <string>

#include "engine/core/math.hpp"
#include "engine/core/tween/tweener.hpp"

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// The graphic's colour alpha.
std::shared_ptr<Tweener<float>> DOFade(Graphic* graphic, float endAlpha, float duration);
std::shared_ptr<Tweener<float>> DOFade(CanvasGroup* group, float endAlpha, float duration);
std::shared_ptr<Tweener<Color>> DOColor(Graphic* graphic, Color endValue, float duration);
std::shared_ptr<Tweener<float>> DOFillAmount(Image* image, float endValue, float duration);
// A float parameter of the image's material (e.g. "_ShineLocation"), starting from its current value.
std::shared_ptr<Tweener<float>> DOMaterialFloat(Image* image, std::string property, float endValue, float duration);
std::shared_ptr<Tweener<Vector2>> DOAnchorPos(RectTransform* rect, Vector2 endValue, float duration);
std::shared_ptr<Tweener<Vector2>> DOSizeDelta(RectTransform* rect, Vector2 endValue, float duration);
