/*
 * Derives everything a label shows from its age. Show places it and schedules its removal, Update
 * advances elapsed and turns it into a height above origin, and DrawWorld turns it into an alpha
 * and draws the text in screen pixels.
 */
#include "game/arena/floating_label.hpp"

#include <algorithm>

#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"

namespace {
// Where a label starts above the tank's centre: over its health bar.
constexpr float StartHeight = 0.55f;
constexpr Color Rim{0.05f, 0.07f, 0.09f, 1};
// Offsets of the dark copies that make the rim, in shares of the letter height.
constexpr float RimWidth = 0.08f;
constexpr Vector2 RimOffsets[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, 1.2f}};
}  // namespace

FloatingLabel* FloatingLabel::Show(const std::string& text, Color color, const Transform* tank) {
    GameObject* object = GameObject::Create("Floating Label");
    const Vector3 at = tank->position();
    auto* label = object->AddComponent<FloatingLabel>();
    // The tank's position is read once, so the label rises from where the tank was and does not
    // follow it.
    label->origin = {at.x, at.y + StartHeight, 0};
    object->transform()->SetPosition(label->origin);
    label->sortingOrder = Order;
    label->text = text;
    label->color = color;
    // The delay is read here: changing lifetime on the returned label alters its fade and rise but
    // not the moment it is removed.
    Destroy(object, label->lifetime);
    return label;
}

float FloatingLabel::opacity() const {
    // With a lifetime of 1.2 the fade begins at 0.8; at 1.0 the opacity is 1 - 0.2 / 0.4 = 0.5.
    // Before 0.8 the formula exceeds 1 and the clamp holds it there.
    const float fadeFrom = lifetime * 2 / 3;
    return std::clamp(1 - (elapsed - fadeFrom) / (lifetime - fadeFrom), 0.f, 1.f);
}

void FloatingLabel::Update() {
    elapsed = std::min(elapsed + Time::deltaTime, lifetime);
    // Quick at first, settling as it fades.
    const float t = 1 - elapsed / lifetime;
    // Halfway through its life t is 0.5, so the label has already covered 1 - 0.25 = 0.75 of its
    // rise.
    transform()->SetPosition(origin + Vector3(0, rise * (1 - t * t), 0));
}

void FloatingLabel::DrawWorld(Renderer& renderer, const Camera& camera) {
    const float alpha = opacity();
    if (text.empty() || alpha <= 0) return;
    TextStyle style;
    style.size = std::max(height * camera.pixelsPerUnit(), MinPixels);
    style.bold = true;
    const Vector3 centre = camera.WorldToScreenPoint(transform()->position());
    const Vector2 size = renderer.MeasureText(text, style);
    const Rect box{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    style.color = {Rim.r, Rim.g, Rim.b, alpha * 0.9f};
    const float rim = style.size * RimWidth;
    // The rim copies go first so that the coloured letters cover their middle.
    for (Vector2 offset : RimOffsets)
        renderer.DrawText(text, {box.x + offset.x * rim, box.y + offset.y * rim, box.w, box.h}, style);
    style.color = {color.r, color.g, color.b, alpha};
    renderer.DrawText(text, box, style);
}
