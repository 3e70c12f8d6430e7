/*
 * Makes a horizontal drag move one page at most, counted from the page nearest when the drag
 * began.
 */
#include "engine/ui/flick_snap.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/recycling_scroll_list.hpp"

void FlickSnap::Awake() {
    if (!scroller) scroller = GetComponent<RecyclingScrollList>();
}

void FlickSnap::OnBeginDrag(const PointerEventData&) {
    if (scroller) startPage = std::max(scroller->NearestDataIndex(), 0);
}

void FlickSnap::OnEndDrag(const PointerEventData& e) {
    if (!scroller || pageCount <= 0) return;
    float moved = e.position.x - e.pressPosition.x;
    // Distance doesn't matter, only direction: left goes forward. On page 0 a drag right gives -1,
    // clamped to 0.
    int page = moved < 0 ? startPage + 1 : moved > 0 ? startPage - 1 : startPage;
    scroller->JumpToDataIndex(std::clamp(page, 0, pageCount - 1), 0, 0, snapEase, snapTime);
}
