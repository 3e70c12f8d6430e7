#pragma once
// The flick-snap companion of a RecyclingScrollList (on the same object): a horizontal drag that ends
// left of where it began jumps to the next page, one that ends right of it to the previous page, and
// one that ends where it began settles back on its page; clamped to the first and last page, with this
// component's own ease and time.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/tween/ease.hpp"
#include "engine/ui/event_handlers.hpp"

class RecyclingScrollList;

class FlickSnap : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    Ref<RecyclingScrollList> scroller;  // the list on the same object when left empty
    Ease snapEase = Ease::OutQuad;
    float snapTime = 0.25f;  // unscaled seconds

    void SetPageCount(int pages) { pageCount = pages; }
    int PageCount() const { return pageCount; }

    void Awake() override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

private:
    int pageCount = 0;
    int startPage = 0;
};
