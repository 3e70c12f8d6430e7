/*
 * Maps a scroll position to the cells that overlap the view and keeps only those alive. ReloadData
 * measures the cells into starts and sizes, which the later methods rely on; drags, jumps and
 * width changes then go through SetScrollPosition, which clamps, moves the container and refreshes
 * the cells. Cells leaving the view are parked in a pool, from which GetCellView serves the data
 * source before it makes new copies.
 */
#include "engine/ui/recycling_scroll_list.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_cell_view.hpp"
#include "engine/ui/scroll_list_data_source.hpp"

namespace {
// Scroll positions closer than this (canvas units) count as the same place.
constexpr float SamePosition = 1e-3f;

// Left-anchored, full height: x from the parent's left edge, width in canvas units.
void PlaceStrip(RectTransform* rt, float x, float width) {
    // Anchors and pivot are set before the position, because the position is measured from the
    // point they define.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0, 1};
    rt->pivot = {0, 0.5f};
    rt->sizeDelta = {width, 0};
    rt->SetAnchoredPosition({x, 0});
}
}  // namespace

// Members not listed take their defaults, so page-jump subscribers, the cell pool and a running
// jump are not copied either.
RecyclingScrollList::RecyclingScrollList(const RecyclingScrollList& other)
    : RectMask2D(other),
      spacing(other.spacing),
      paddingStart(other.paddingStart),
      paddingEnd(other.paddingEnd),
      container(other.container),
      recycledRoot(other.recycledRoot) {}

void RecyclingScrollList::SetDataSource(IScrollListDataSource* s) {
    source = s;
    // A source that is an engine Object is tracked through a Ref, so its destruction can be
    // noticed. One that is not is held as a plain pointer and must outlive its use here or be
    // replaced.
    auto* object = dynamic_cast<Object*>(s);
    sourceIsObject = object != nullptr;
    sourceLife = object;
}

IScrollListDataSource* RecyclingScrollList::dataSource() const {
    return sourceIsObject && !sourceLife ? nullptr : source;
}

void RecyclingScrollList::ReloadData(float scrollPositionFactor) {
    EnsureContainers();
    tween = {};
    // Shown cells go to the pool first, so the refresh at the end can reuse them.
    for (ScrollCellView* cell : ActiveCellViews()) Recycle(cell);
    active.clear();
    sizes.clear();
    starts.clear();
    IScrollListDataSource* ds = dataSource();
    int count = ds ? std::max(ds->GetNumberOfCells(*this), 0) : 0;
    float x = paddingStart;
    for (int i = 0; i < count; ++i) {
        // With paddingStart 10, spacing 5 and two cells 100 wide, starts are 10 and 115 and the
        // content ends at 215 plus paddingEnd.
        if (i > 0) x += spacing;
        starts.push_back(x);
        sizes.push_back(std::max(ds->GetCellViewSize(*this, i), 0.f));
        x += sizes.back();
    }
    contentSize = x + paddingEnd;
    position = 0;
    SetScrollPosition(Mathf::Clamp01(scrollPositionFactor) * ScrollSize());
}

ScrollCellView* RecyclingScrollList::GetCellView(const ScrollCellView* cellTemplate) {
    if (!cellTemplate) return nullptr;
    EnsureContainers();
    std::string id =
        cellTemplate->cellIdentifier.empty() ? cellTemplate->gameObject()->name : cellTemplate->cellIdentifier;
    for (auto it = recycled.begin(); it != recycled.end(); ++it) {
        ScrollCellView* cell = it->get();
        // Entries whose cell has been destroyed are passed over.
        if (!cell || cell->cellIdentifier != id) continue;
        recycled.erase(it);
        cell->transform()->SetParent(container->transform(), false);
        return cell;
    }
    GameObject* copy = Instantiate(cellTemplate->gameObject(), container->transform());
    ScrollCellView* cell = copy ? copy->GetComponent<ScrollCellView>() : nullptr;
    // Stores the name when the template has no identifier, so the copy is found under the same id
    // once recycled.
    if (cell) cell->cellIdentifier = id;
    return cell;
}

void RecyclingScrollList::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, Ease ease,
                                          float tweenTime, std::function<void()> jumpComplete) {
    if (NumberOfCells() == 0) return;
    int target = std::clamp(dataIndex, 0, NumberOfCells() - 1);
    float to = JumpTarget(target, scrollerOffset, cellOffset);
    bool moves = std::fabs(to - position) > SamePosition;
    // A jump still running is dropped here without its completion callback.
    tween = {};
    // Subscribers run before the position changes and before the new move is stored.
    if (moves) pageJump.Invoke(target);
    // A jump that has nowhere to go still completes, at once and whatever its tweenTime.
    if (!moves || tweenTime <= 0) {
        SetScrollPosition(to);
        if (jumpComplete) jumpComplete();
        return;
    }
    tween = {true, position, to, tweenTime, 0, ease, std::move(jumpComplete)};
}

void RecyclingScrollList::SetScrollPosition(float value) {
    // The rest depends on the clamped position. Content narrower than the view gives a ScrollSize
    // of 0, which pins the position at 0.
    position = std::clamp(value, 0.f, ScrollSize());
    LayoutContainer();
    RefreshActive();
}

float RecyclingScrollList::ScrollSize() { return std::max(0.f, contentSize - ViewportSize()); }

float RecyclingScrollList::ViewportSize() {
    RectTransform* rt = GetComponent<RectTransform>();
    return rt ? rt->size().x : 0.f;
}

int RecyclingScrollList::NearestDataIndex() {
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < NumberOfCells(); ++i) {
        float d = std::fabs(JumpTarget(i, 0, 0) - position);
        // Ties keep the lower index. Near the end several cells share one clamped target: ten 100
        // wide cells in a 300 wide view all stop at 700 from index 7 on, so 7 is returned there.
        if (best < 0 || d < bestDistance) best = i, bestDistance = d;
    }
    return best;
}

ScrollCellView* RecyclingScrollList::GetCellViewAtDataIndex(int dataIndex) const {
    for (const auto& c : active)
        if (c && c->dataIndex == dataIndex) return c.get();
    return nullptr;
}

std::vector<ScrollCellView*> RecyclingScrollList::ActiveCellViews() const {
    std::vector<ScrollCellView*> out;
    for (const auto& c : active)
        if (c) out.push_back(c.get());
    return out;
}

void RecyclingScrollList::Update() {
    if (tween.running) {
        tween.elapsed += Time::unscaledDeltaTime;
        float t = tween.time > 0 ? std::min(1.f, tween.elapsed / tween.time) : 1.f;
        if (t < 1.f) {
            SetScrollPosition(Mathf::LerpUnclamped(tween.from, tween.to, Easing::Evaluate(tween.ease, t)));
        } else {
            // The callback is moved out and the tween cleared before it runs, so it can start
            // another jump without that being wiped.
            auto done = std::move(tween.complete);
            float to = tween.to;
            tween = {};
            SetScrollPosition(to);
            if (done) done();
        }
    }
    float viewport = ViewportSize();
    // lastViewport starts at -1, so the first Update refreshes too. Setting the same position
    // again clamps it to the new range and fills or frees cells.
    if (viewport != lastViewport) {
        lastViewport = viewport;
        SetScrollPosition(position);
    }
}

// Grabbing the list stops a running jump where it is; its completion callback does not run.
void RecyclingScrollList::OnBeginDrag(const PointerEventData&) { tween = {}; }

void RecyclingScrollList::OnDrag(const PointerEventData& e) {
    RectTransform* rt = GetComponent<RectTransform>();
    // Uses the frame's full scale, including that of scaled parents: at scale 2, a 30 pixel drag
    // moves 15 units.
    float pixelsPerUnit = rt ? std::fabs(rt->Frame().scale.x) : e.scaleFactor;
    if (pixelsPerUnit <= 0) return;
    // Dragging the content to the right shows what lies before: the position goes down.
    SetScrollPosition(position - e.delta.x / pixelsPerUnit);
}

void RecyclingScrollList::EnsureContainers() {
    if (!container) {
        GameObject* g = CreateUIObject("Container", transform());
        container = g->GetComponent<RectTransform>();
    }
    if (!recycledRoot) {
        GameObject* g = GameObject::Create("Recycled", transform());
        // Parked cells are children of this inactive object.
        g->SetActive(false);
        recycledRoot = g->transform();
    }
}

// The index must be valid, as it is not checked here. The result is clamped, so the last cells may
// stop short of the requested alignment.
float RecyclingScrollList::JumpTarget(int dataIndex, float scrollerOffset, float cellOffset) {
    float at = starts[static_cast<size_t>(dataIndex)] + cellOffset * sizes[static_cast<size_t>(dataIndex)] -
               scrollerOffset * ViewportSize();
    return std::clamp(at, 0.f, ScrollSize());
}

void RecyclingScrollList::LayoutContainer() {
    // Cells keep fixed places inside the container; scrolling moves only the container, to the
    // left as the position grows.
    if (container) PlaceStrip(container.get(), -position, contentSize);
}

void RecyclingScrollList::RefreshActive() {
    if (!container) return;
    float begin = position, end = position + ViewportSize();
    auto visible = [&](int i) {
        // Both comparisons are strict, so a cell that merely touches an edge of the view is not
        // visible.
        return i < NumberOfCells() && starts[size_t(i)] < end && starts[size_t(i)] + sizes[size_t(i)] > begin;
    };
    std::vector<Ref<ScrollCellView>> keep;
    // Leaving cells are recycled before new ones are requested, so one pass can reuse them.
    // ActiveCellViews returns a separate list and skips destroyed cells.
    for (ScrollCellView* cell : ActiveCellViews()) {
        if (visible(cell->dataIndex)) keep.push_back(cell);
        else Recycle(cell);
    }
    active = std::move(keep);
    IScrollListDataSource* ds = dataSource();
    // Without a source, cells still in view stay and none are added.
    if (!ds) return;
    // Cells lie in order: nothing from the first one that starts past the view's end is visible.
    for (int i = 0; i < NumberOfCells() && starts[size_t(i)] < end; ++i) {
        if (!visible(i) || GetCellViewAtDataIndex(i)) continue;
        ScrollCellView* cell = ds->GetCellView(*this, i, i);
        // An index the source gives no cell for stays empty and is asked for again at the next
        // refresh.
        if (!cell) continue;
        if (cell->transform()->parent() != container->transform())
            cell->transform()->SetParent(container->transform(), false);
        // The indices are set after the source returns, so it must use its arguments and not the
        // cell's own dataIndex, which is -1 on a recycled cell.
        cell->dataIndex = i;
        cell->cellIndex = i;
        if (RectTransform* rt = cell->GetComponent<RectTransform>())
            PlaceStrip(rt, starts[size_t(i)], sizes[size_t(i)]);
        // Appended as found, so active is not sorted: scrolling back can leave 3, 4, 2.
        active.push_back(cell);
    }
}

// Does not touch active; callers clear or rebuild that list themselves.
void RecyclingScrollList::Recycle(ScrollCellView* cell) {
    cell->dataIndex = -1;
    cell->transform()->SetParent(recycledRoot.get(), false);
    recycled.push_back(cell);
}
