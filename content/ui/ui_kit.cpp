/*
 * Creates the interface objects that the screens are put together from. Rect and Stretched make
 * the bare rectangles; Picture and Label add an image or a text to one; the button builders
 * combine those and finish in MakeButton. Nothing is kept between calls: each result belongs to
 * the parent it was built under, and later siblings draw over earlier ones.
 */
#include "content/ui/ui_kit.hpp"

#include "engine/render/sprite_library.hpp"
#include "engine/ui/anchors.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"

namespace {
constexpr Vector2 WideButtonSize{460, 104};
constexpr Vector2 RoundButtonSize{124, 128};
// The icon sits a little above the middle of a face, over its lighter upper part.
constexpr float IconLift = 4;
constexpr Color PopupShade{0, 0, 0, 0.62f};

// Turns a finished face into a button on the same object, so the whole face is the touch area.
Button* MakeButton(Image* face, std::function<void()> onClick) {
    auto* button = face->gameObject()->AddComponent<Button>();
    button->targetGraphic = face;
    button->onClick.AddListener(std::move(onClick));
    return button;
}
}  // namespace

Image* UiKit::BlackBackground(Transform* parent) {
    RectTransform* dim = Stretched("Black Background", parent);
    return dim->gameObject()->AddComponent<Image>(nullptr, PopupShade);
}

GameObject* UiKit::Canvas(const std::string& name, int sortingOrder) {
    GameObject* object = GameObject::Create(name);
    // The leading :: is needed: inside UiKit the plain name means this function, not the
    // component.
    object->AddComponent<::Canvas>()->sortingOrder = sortingOrder;
    auto* scaler = object->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 0.5f;
    return object;
}

RectTransform* UiKit::Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    auto* rect = CreateUIObject(name, parent)->GetComponent<RectTransform>();
    // With both anchors on one point, sizeDelta is the size itself and does not follow the parent.
    // Anchor {1, 1} with position {-30, -30}, for example, puts the centre 30 units in from the
    // top right corner.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return rect;
}

RectTransform* UiKit::Stretched(const std::string& name, Transform* parent) {
    auto* rect = CreateUIObject(name, parent)->GetComponent<RectTransform>();
    rect->Stretch();
    return rect;
}

Image* UiKit::Picture(const std::string& sprite, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                      Color color) {
    // The object takes the sprite's name; callers that need another name set it afterwards.
    RectTransform* rect = Rect(sprite, parent, anchor, position, size);
    auto* image = rect->gameObject()->AddComponent<Image>(SpriteLibrary::Get(sprite), color);
    // Sprites with a border keep their corners unstretched at any size; without a sprite or a
    // border the image keeps its default type.
    if (image->sprite && !image->sprite->border.IsZero()) image->type = Image::Type::Sliced;
    return image;
}

Text* UiKit::Label(const std::string& text, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                   int fontSize, Color color) {
    RectTransform* rect = Rect("Label", parent, anchor, position, size);
    auto* label = rect->gameObject()->AddComponent<Text>(text, fontSize, color);
    label->bold = true;
    label->alignment = TextAnchor::MiddleCenter;
    // Otherwise a caption could take the touch meant for the button under it.
    label->raycastTarget = false;
    return label;
}

Button* UiKit::WideButton(const std::string& face, const std::string& icon, const std::string& caption,
                          Transform* parent, Vector2 position, std::function<void()> onClick) {
    Image* background = Picture(face, parent, Anchors::Centre, position, WideButtonSize);
    background->gameObject()->name = caption;
    // Centred 64 units from the left edge and 60 wide, the icon covers x = 34 to 94. The caption
    // below, shifted 36 right of the middle, starts at 230 + 36 - 170 = 96, just past it.
    Picture(icon, background->transform(), {0, 0.5f}, {64, IconLift}, {60, 60})->raycastTarget = false;
    Label(caption, background->transform(), Anchors::Centre, {36, IconLift}, {340, 80}, 44);
    return MakeButton(background, std::move(onClick));
}

Button* UiKit::RoundButton(const std::string& face, const std::string& icon, Transform* parent, Vector2 anchor,
                           Vector2 position, std::function<void()> onClick) {
    Image* background = Picture(face, parent, anchor, position, RoundButtonSize);
    // With no icon there is no sprite name to borrow, so a fixed one is used.
    background->gameObject()->name = icon.empty() ? "Round Button" : icon;
    if (!icon.empty())
        Picture(icon, background->transform(), Anchors::Centre, {0, IconLift}, {72, 72})->raycastTarget = false;
    return MakeButton(background, std::move(onClick));
}

void UiKit::GridIcon(Transform* parent) {
    constexpr float Square = 26, Step = 34;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) {
            // Centres lie 17 units either side of the middle, leaving gaps of 34 - 26 = 8. Row 0
            // is the upper one, at y = 17 + 4 = 21; row 1 is at -13.
            Vector2 at{(column - 0.5f) * Step, (0.5f - row) * Step + IconLift};
            Image* square = Picture("rounded", parent, Anchors::Centre, at, {Square, Square});
            // Undoes the slicing Picture may have chosen, so the rounded corners shrink with the
            // small square.
            square->type = Image::Type::Simple;
            square->raycastTarget = false;
        }
}
