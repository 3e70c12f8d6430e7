#pragma once
// Small builders for the match's interface: rectangles, pictures from the sprite library (sliced
// when the sprite has a border), bold labels, and buttons with a text or an icon face.
#include <functional>
#include <string>

#include "engine/core/core.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

class UiKit {
public:
    // A new scene object with a canvas drawn at `sortingOrder`, laid out for 1920 × 1080 and scaled
    // halfway between matching the screen's width and its height.
    static GameObject* Canvas(const std::string& name, int sortingOrder);
    // Rectangle of `size` canvas units whose centre sits at `position` from `anchor` of the parent.
    static RectTransform* Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                               Vector2 size);
    // A rectangle stretched over the whole parent.
    static RectTransform* Stretched(const std::string& name, Transform* parent);
    // The dark, half-clear layer over the whole of `parent` that a popup opens on.
    static Image* BlackBackground(Transform* parent);
    static Image* Picture(const std::string& sprite, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                          Color color = Color::white());
    static Text* Label(const std::string& text, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                       int fontSize, Color color = Color::white());
    // A wide button with a sliced face, an icon on its left and a caption.
    static Button* WideButton(const std::string& face, const std::string& icon, const std::string& caption,
                              Transform* parent, Vector2 position, std::function<void()> onClick);
    // A round button with an icon (none for an empty name).
    static Button* RoundButton(const std::string& face, const std::string& icon, Transform* parent, Vector2 anchor,
                               Vector2 position, std::function<void()> onClick);
    // A two-by-two grid of white squares, the level picker's icon, centred in `parent`.
    static void GridIcon(Transform* parent);
};
