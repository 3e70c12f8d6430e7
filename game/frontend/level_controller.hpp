#pragma once
// The level picker ("Level Picker"): the levels as horizontal pages of eight slots in a recycling
// scroll list that flicks from page to page, page buttons, and arrows at the edges pointing towards
// the page of the next level at which the player's tank is upgraded. It remembers the page shown
// under "CurrentPage" when the player leaves or starts a level.
#include <vector>

#include "engine/core/core.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/flick_snap.hpp"
#include "engine/ui/recycling_scroll_list.hpp"
#include "engine/ui/scroll_list_data_source.hpp"
#include "engine/ui/text.hpp"
#include "game/frontend/cell_view.hpp"
#include "game/frontend/data.hpp"

class LevelController : public Component, public IScrollListDataSource {
public:
    static inline Ref<LevelController> instance;

    int NumberOfLevel = 0;
    // The highest unlocked level, as read at start (0 before).
    int CurrentLevel = 0;
    Ref<Button> NextPageButton, PrevPageButton;
    Ref<CellView> cellViewTemplate;
    Ref<FlickSnap> pageSnap;
    float cellViewSize = 0.f;
    Ref<RecyclingScrollList> scroller;
    std::vector<Data> _data;
    // Each has an image as its first child, which shows the tank the arrow points to.
    Ref<GameObject> LeftAlert, RightAlert;
    SpritePtr ETAlert, BTAlert;
    // Shows "page / pages"; may be empty.
    Ref<Text> PageLabel;

    int CurrentPage() const { return currentPage; }
    // The page buttons' interactable states, the edge arrows, then the page itself.
    void SetCurrentPage(int value);

    // Eases the list to the next or the previous page over 0.2 s.
    void NextPage();
    void PrevPage();
    // Stores "CurrentPage" and goes back to the main menu.
    void BackToGameMenu();
    // Shows the arrow towards the page of level `lv` with `sprite`, or hides both on that page.
    void AlertLevel(int pg, int lv, SpritePtr sprite);
    // The rule of AlertLevel for any pair of arrows (each may be empty).
    static void ApplyAlert(GameObject* left, GameObject* right, int pg, int lv, SpritePtr sprite);

    int GetNumberOfCells(RecyclingScrollList& list) override;
    float GetCellViewSize(RecyclingScrollList& list, int dataIndex) override;
    ScrollCellView* GetCellView(RecyclingScrollList& list, int dataIndex, int cellIndex) override;

    // A second picker destroys its own object.
    void Awake() override;
    // Builds the pages from the level count, reads the progress and the stored page, and shows it.
    void Start() override;
    // Brings the list back to page 1 after a stored page beyond the last one was refused.
    void Update() override;

private:
    void OnPageJump(int dataIndex);
    int PageCount() const { return static_cast<int>(_data.size()); }

    int currentPage = 1;
    bool backToFirstPage = false;
};
