#pragma once
// A horizontal slider from 0 (left) to 1 (right): pressing the track or dragging along it sets the
// value from the pointer's position. It shows the value in its fill image (a horizontal fill) and by
// the handle's anchors, both optional. onValueChanged runs when a press or a drag changes the value.
#include "engine/input/listener_list.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"

class Slider : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    Ref<Image> fillImage;
    Ref<RectTransform> handleRect;
    ListenerList<float> onValueChanged;

    float value() const { return current; }
    // Clamped to 0..1; shows the value without running onValueChanged.
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

private:
    void SetFromPointer(Vector2 screenPoint);
    void Show();

    float current = 1.f;
};
