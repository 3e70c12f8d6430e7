#pragma once
// A button that grows while pressed and shrinks back when let go, on unscaled time so it works
// while the game is paused.
#include "engine/core/core.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"

class MyButton : public Button {
public:
    // Scale at rest.
    Vector3 normal{1, 1, 1};
    // Share added to the scale while pressed.
    float AddScale = 0.2f;
    float Duration = 0.2f;
    // The object that scales; this one when left empty.
    Ref<GameObject> Target;
    Ref<RectTransform> rect;

    void Awake() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

private:
    void ScaleTo(Vector3 scale);
};
