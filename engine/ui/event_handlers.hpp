#pragma once
// The pointer events a UI component can take. The UI system finds, from the topmost raycast target
// under the pointer up through its parents, the first object with an active component implementing
// the interface, and calls every such component on that object.
//
// Down goes to the down handler (or, without one, the click target is remembered as pressed). Moving
// more than the drag threshold starts a drag on the drag handler found at press time; if that is not
// the pressed object, the pressed object gets its Up at once and no click follows. Up goes to the
// pressed object; a click follows when the pointer lifts over the same click handler it went down on.
#include "engine/ui/pointer_event_data.hpp"

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};
