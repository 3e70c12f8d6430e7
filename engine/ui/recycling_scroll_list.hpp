#pragma once
// A horizontal list that shows only the cells inside its rectangle and reuses the cells that scroll
// out of it. Cells are laid out left to right (paddingStart, then each cell's width and spacing).
// The scroll position is in canvas units from the start (0) to ScrollSize(). It clips its cells, can
// be dragged, and jumps to a cell at once or with an eased move on unscaled time.
//
// Page-jump notification: at the start of every jump whose target scroll position differs from the
// current one, each AddOnPageJump subscriber is called with the target data index; a jump to the
// position the list already has calls nobody.
#include <functional>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/tween/ease.hpp"
#include "engine/input/listener_list.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/rect_mask_2d.hpp"

class RectTransform;
class Transform;
class ScrollCellView;
class IScrollListDataSource;

class RecyclingScrollList : public RectMask2D, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    float spacing = 0;
    float paddingStart = 0;
    float paddingEnd = 0;
    Ref<RectTransform> container;  // holds the shown cells; made on first use when empty

    RecyclingScrollList() = default;
    // A copy keeps the settings and the container; data source, cells and position start empty.
    RecyclingScrollList(const RecyclingScrollList& other);

    // Set at run time (not copied with a template). A destroyed data source counts as none.
    void SetDataSource(IScrollListDataSource* source);
    IScrollListDataSource* dataSource() const;
    // Asks the data source again for the cell count and sizes, recycles every shown cell and shows the
    // cells visible at `scrollPositionFactor` (0 = start, 1 = end) of the new content.
    void ReloadData(float scrollPositionFactor = 0);
    // A recycled cell made from a template of the same identifier, or a new copy of `cellTemplate`;
    // for the data source's GetCellView.
    ScrollCellView* GetCellView(const ScrollCellView* cellTemplate);
    template <class T>
    T* GetCellView(const T* cellTemplate) {
        return dynamic_cast<T*>(GetCellView(static_cast<const ScrollCellView*>(cellTemplate)));
    }

    // Scrolls so that the cell's leading edge plus `cellOffset` of its width sits `scrollerOffset` of
    // the view's width from the left (clamped to the content; the index is clamped to the cells).
    // A `tweenTime` of 0 jumps at once; otherwise the move eases over that many unscaled seconds.
    // `jumpComplete` runs when it arrives (not when a drag interrupts it).
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, Ease ease = Ease::Linear,
                         float tweenTime = 0, std::function<void()> jumpComplete = {});
    int AddOnPageJump(std::function<void(int)> subscriber) { return pageJump.AddListener(std::move(subscriber)); }
    bool RemoveOnPageJump(int id) { return pageJump.RemoveListener(id); }

    float scrollPosition() const { return position; }
    // Clamped to 0..ScrollSize(); shows and recycles cells to match.
    void SetScrollPosition(float value);
    float ScrollSize();
    float ViewportSize();
    int NumberOfCells() const { return static_cast<int>(sizes.size()); }
    // The cell whose jump position is nearest to the current scroll position; -1 without cells.
    int NearestDataIndex();
    bool IsTweening() const { return tween.running; }
    ScrollCellView* GetCellViewAtDataIndex(int dataIndex) const;
    std::vector<ScrollCellView*> ActiveCellViews() const;

    // Plays a running jump (unscaled time) and follows changes of the view's width.
    void Update() override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData&) override {}

private:
    struct Jump {
        bool running = false;
        float from = 0, to = 0, time = 0, elapsed = 0;
        Ease ease = Ease::Linear;
        std::function<void()> complete;
    };

    void EnsureContainers();
    float JumpTarget(int dataIndex, float scrollerOffset, float cellOffset);
    void LayoutContainer();
    void RefreshActive();
    void Recycle(ScrollCellView* cell);

    IScrollListDataSource* source = nullptr;
    Ref<Object> sourceLife;
    bool sourceIsObject = false;
    Ref<Transform> recycledRoot;
    std::vector<Ref<ScrollCellView>> active;
    std::vector<Ref<ScrollCellView>> recycled;
    std::vector<float> sizes, starts;
    float contentSize = 0;
    float position = 0;
    float lastViewport = -1;
    Jump tween;
    ListenerList<int> pageJump;
};
