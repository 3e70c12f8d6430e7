/*
 * Presses, drag starts and drags all go through SetFromPointer, which turns the pointer into a
 * fraction of the track's screen width, stores it, shows it and then tells the listeners.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"

void Slider::SetValueWithoutNotify(float value) {
    current = std::clamp(value, 0.f, 1.f);
    Show();
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Slider::OnBeginDrag(const PointerEventData& e) { SetFromPointer(e.position); }

void Slider::OnDrag(const PointerEventData& e) { SetFromPointer(e.position); }

void Slider::SetFromPointer(Vector2 screenPoint) {
    if (!IsInteractable()) return;
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    Rect track = rect->WorldRect();
    if (track.w <= 0) return;
    // A track starting at x 100 and 200 wide gives 0.25 for a pointer at 150; points beyond either
    // end clamp to 0 or 1.
    float next = std::clamp((screenPoint.x - track.x) / track.w, 0.f, 1.f);
    if (next == current) return;
    current = next;
    Show();
    onValueChanged.Invoke(current);
}

void Slider::Show() {
    if (fillImage) fillImage->SetFillAmount(current);
    if (handleRect) {
        handleRect->anchorMin.x = current;
        handleRect->anchorMax.x = current;
    }
}
