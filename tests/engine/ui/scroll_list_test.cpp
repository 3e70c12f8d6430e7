#include <string>
#include <vector>

#include "engine/core/templates.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/flick_snap.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/recycling_scroll_list.hpp"
#include "engine/ui/scroll_cell_view.hpp"
#include "engine/ui/scroll_list_data_source.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"

namespace {
struct PageCell : ScrollCellView {
    static inline int made = 0;
    void Awake() override { ++made; }
};

// Pages as wide as the view; the data source names each cell after its data index.
struct PageSource : Component, IScrollListDataSource {
    int pages = 5;
    float width = 400;
    const PageCell* cellTemplate = nullptr;
    std::vector<int> asked;

    int GetNumberOfCells(RecyclingScrollList&) override { return pages; }
    float GetCellViewSize(RecyclingScrollList&, int) override { return width; }
    ScrollCellView* GetCellView(RecyclingScrollList& list, int dataIndex, int) override {
        asked.push_back(dataIndex);
        PageCell* cell = list.GetCellView(cellTemplate);
        cell->gameObject()->name = "Cell " + std::to_string(dataIndex);
        return cell;
    }
};

// A 400 x 200 list at the middle of the screen (pixels x 200..600, y 200..400) with a flick snap.
class ScrollListTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        PageCell::made = 0;
        GameObject* tmpl = Templates::Create("UI/Page Cell");
        tmpl->AddComponent<RectTransform>();
        tmpl->AddComponent<Image>();
        GameObject* buttonObject = GameObject::Create("Slot", tmpl->transform());
        buttonObject->AddComponent<RectTransform>();
        buttonObject->AddComponent<Image>();
        buttonObject->AddComponent<Button>();
        cellTemplate = tmpl->AddComponent<PageCell>();

        GameObject* g = Place("Scroller", {400, 300}, {400, 200});
        list = g->AddComponent<RecyclingScrollList>();
        snap = g->AddComponent<FlickSnap>();
        snap->snapTime = 0.2f;
        source = g->AddComponent<PageSource>();
        source->cellTemplate = cellTemplate;
        list->SetDataSource(source);
        snap->SetPageCount(source->pages);
        list->ReloadData();
        list->AddOnPageJump([this](int d) { jumps.push_back(d); });
    }
    std::vector<std::string> ShownCells() {
        std::vector<std::string> names;
        for (ScrollCellView* c : list->ActiveCellViews()) names.push_back(c->gameObject()->name);
        std::sort(names.begin(), names.end());
        return names;
    }
    void SwipeLeft() { Drag({500, 300}, {300, 300}); }
    void SwipeRight() { Drag({300, 300}, {500, 300}); }
    void Settle() { Step(30); }

    const PageCell* cellTemplate = nullptr;
    RecyclingScrollList* list = nullptr;
    FlickSnap* snap = nullptr;
    PageSource* source = nullptr;
    std::vector<int> jumps;
};

using Names = std::vector<std::string>;
}  // namespace

TEST_F(ScrollListTest, ShowsOnlyTheVisibleCellsAndReusesTheOnesThatScrollAway) {
    EXPECT_EQ(ShownCells(), (Names{"Cell 0"}));
    EXPECT_FLOAT_EQ(list->ScrollSize(), 1600.f);

    list->SetScrollPosition(200);
    EXPECT_EQ(ShownCells(), (Names{"Cell 0", "Cell 1"}));
    Rect second = list->GetCellViewAtDataIndex(1)->GetComponent<RectTransform>()->WorldRect();
    EXPECT_EQ(second, (Rect{400, 200, 400, 200}));

    list->SetScrollPosition(800);
    EXPECT_EQ(ShownCells(), (Names{"Cell 2"}));
    list->SetScrollPosition(5000);  // clamped to the end
    EXPECT_FLOAT_EQ(list->scrollPosition(), 1600.f);
    EXPECT_EQ(ShownCells(), (Names{"Cell 4"}));
    EXPECT_EQ(PageCell::made, 2);  // two were ever on screen together
    EXPECT_EQ(source->asked, (std::vector<int>{0, 1, 2, 4}));

    // Reloading with fewer pages starts over and forgets the old layout.
    source->pages = 2;
    list->ReloadData(1.f);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 400.f);
    EXPECT_EQ(ShownCells(), (Names{"Cell 1"}));
    EXPECT_EQ(PageCell::made, 2);
}

TEST_F(ScrollListTest, PageJumpSubscribersHearOfEveryJumpThatMovesTheListAndOnlyThose) {
    list->JumpToDataIndex(0);  // already there
    EXPECT_TRUE(jumps.empty());

    list->JumpToDataIndex(2);
    EXPECT_EQ(jumps, (std::vector<int>{2}));
    EXPECT_FLOAT_EQ(list->scrollPosition(), 800.f);
    list->JumpToDataIndex(2, 0, 0, Ease::InBounce, 0.2f);  // the same page again, even with a tween
    EXPECT_EQ(jumps.size(), 1u);

    // A tweened jump is announced at its start, before the list moves, and runs on unscaled time.
    Time::timeScale = 0;
    int arrived = 0;
    list->JumpToDataIndex(3, 0, 0, Ease::InBounce, 0.2f, [&] { ++arrived; });
    EXPECT_EQ(jumps, (std::vector<int>{2, 3}));
    EXPECT_FLOAT_EQ(list->scrollPosition(), 800.f);
    Step(6);
    EXPECT_TRUE(list->IsTweening());
    Step(10);
    EXPECT_FALSE(list->IsTweening());
    EXPECT_FLOAT_EQ(list->scrollPosition(), 1200.f);
    EXPECT_EQ(arrived, 1);
    Time::timeScale = 1;

    // Indices past either end are held to the cells; a jump back to the same end is silent.
    list->JumpToDataIndex(9);
    list->JumpToDataIndex(7);
    list->JumpToDataIndex(-3);
    EXPECT_EQ(jumps, (std::vector<int>{2, 3, 4, 0}));

    int id = list->AddOnPageJump([&](int) { ++arrived; });
    EXPECT_TRUE(list->RemoveOnPageJump(id));
    list->JumpToDataIndex(1);
    EXPECT_EQ(arrived, 1);
}

TEST_F(ScrollListTest, FlicksSnapToTheNextOrPreviousPageWithinTheEnds) {
    SwipeRight();  // nothing before the first page
    Settle();
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0.f);
    EXPECT_TRUE(jumps.empty());

    SwipeLeft();
    Settle();
    EXPECT_FLOAT_EQ(list->scrollPosition(), 400.f);
    SwipeLeft();
    Settle();
    SwipeRight();
    Settle();
    EXPECT_FLOAT_EQ(list->scrollPosition(), 400.f);
    EXPECT_EQ(jumps, (std::vector<int>{1, 2, 1}));

    list->JumpToDataIndex(4);
    jumps.clear();
    SwipeLeft();
    Settle();
    EXPECT_FLOAT_EQ(list->scrollPosition(), 1600.f);
    EXPECT_TRUE(jumps.empty());
}

TEST_F(ScrollListTest, ADragOverAButtonInACellFlipsThePageWithoutClickingIt) {
    int clicks = 0;
    for (ScrollCellView* c : list->ActiveCellViews())
        c->GetComponentInChildren<Button>()->onClick.AddListener([&] { ++clicks; });
    Drag({440, 300}, {240, 300});  // starts on the slot button in the middle of the page
    Settle();
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 400.f);
    // A press that moves less than the drag threshold is a tap: a click and no page change.
    list->JumpToDataIndex(0);
    input().InjectPointerDown({400, 300});
    input().InjectPointerMove({405, 300});
    input().InjectPointerUp({405, 300});
    Step();
    Settle();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0.f);
}
