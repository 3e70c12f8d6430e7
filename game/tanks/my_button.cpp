/*
 * Scales Target up on press and back on release, always relative to the size recorded in Awake.
 */
#include "game/tanks/my_button.hpp"

#include "engine/core/tween/transform_tweens.hpp"

void MyButton::Awake() {
    Button::Awake();
    if (!Target) Target = gameObject();
    rect = Target->GetComponent<RectTransform>();
    // Taken once at rest, so a press during a running tween does not build on a half-grown size.
    normal = Target->transform()->localScale();
}

void MyButton::OnPointerDown(const PointerEventData& e) {
    Button::OnPointerDown(e);
    ScaleTo({normal.x * (1 + AddScale), normal.y * (1 + AddScale), normal.z});
}

void MyButton::OnPointerUp(const PointerEventData& e) {
    Button::OnPointerUp(e);
    ScaleTo(normal);
}

void MyButton::ScaleTo(Vector3 scale) {
    if (!Target) return;
    DOScale(Target->transform(), scale, Duration)->SetUpdate(true);
}
