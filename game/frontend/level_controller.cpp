/*
 * Turns the playable level count into numbered pages and serves them to the scroll list as its
 * data source. Page moves run in a circle: a button or Start asks the scroller to jump, the
 * scroller reports the jump to OnPageJump, and that calls SetCurrentPage to refresh buttons,
 * arrows and label. currentPage counts from 1 while the list counts from 0, which explains the
 * offsets in the jumps. _data must be filled before anything asks for PageCount.
 */
#include "game/frontend/level_controller.hpp"

#include <cmath>

#include "engine/core/application.hpp"
#include "engine/core/player_prefs.hpp"
#include "engine/ui/image.hpp"
#include "game/core/scene_names.hpp"
#include "game/frontend/content_controller.hpp"
#include "game/frontend/level_count.hpp"
#include "game/frontend/loading_screen_controller.hpp"

namespace {
constexpr float PageJumpSeconds = 0.2f;
constexpr int LevelsPerPage = 8;

void ShowArrow(GameObject* arrow, const SpritePtr& sprite) {
    if (!arrow) return;
    arrow->SetActive(true);
    if (arrow->transform()->childCount() == 0) return;
    if (auto* image = arrow->transform()->GetChild(0)->gameObject()->GetComponent<Image>()) image->sprite = sprite;
}

void Hide(const Ref<GameObject>& object) {
    if (object) object->SetActive(false);
}
}  // namespace

void LevelController::Awake() {
    // The duplicate leaves before the assignment below, so the first picker stays the registered
    // one.
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
}

void LevelController::Start() {
    Application::targetFrameRate = 60;
    if (scroller) scroller->SetDataSource(this);
    // 0.125 is one eighth, and rounding up gives a partly filled page its own place: 17 levels
    // make 2.125, so 3 pages.
    const int pages = static_cast<int>(std::ceil(static_cast<float>(PlayableLevelCount()) * 0.125f));
    _data.clear();
    for (int page = 1; page <= pages; ++page) _data.push_back(Data{page});
    if (pageSnap) pageSnap->SetPageCount(pages);
    if (scroller) scroller->ReloadData();
    CurrentLevel = PlayerPrefs::HasKey("CurrentLevel") ? PlayerPrefs::GetInt("CurrentLevel", 1) : 1;
    // Needs _data filled, since the Next button and the label read PageCount. A stored page past
    // the end is accepted here and refused later in OnPageJump.
    SetCurrentPage(PlayerPrefs::GetInt("CurrentPage", 1));
    if (!scroller) return;
    // Added before the first jump so that this jump can be reported too; the Ref is tested because
    // the list may call after the picker is gone.
    scroller->AddOnPageJump([self = Ref<LevelController>(this)](int dataIndex) {
        if (self) self->OnPageJump(dataIndex);
    });
    scroller->JumpToDataIndex(currentPage - 1, 0, 0, Ease::Linear, 0);
}

void LevelController::Update() {
    if (!backToFirstPage || !scroller) return;
    backToFirstPage = false;
    scroller->JumpToDataIndex(0, 0, 0, Ease::Linear, 0);
}

void LevelController::OnPageJump(int dataIndex) {
    // Tests the page held before this jump, not the one arriving. With 3 pages and a stored page
    // 5, the jump from Start finds 5 > 3, so page 1 is set and Update scrolls back there.
    if (currentPage <= PageCount()) {
        SetCurrentPage(dataIndex + 1);
        return;
    }
    Debug::Log("CurrentPage > _data.Count");
    SetCurrentPage(1);
    backToFirstPage = true;
}

void LevelController::SetCurrentPage(int value) {
    if (PrevPageButton) PrevPageButton->SetInteractable(value != 1);
    if (NextPageButton) NextPageButton->SetInteractable(value < PageCount());
    const int reached = PlayerPrefs::GetInt("CurrentLevel", 0);
    // A player standing exactly on the elite level is still led to it; only past it does the boss
    // level become the goal, and past that no arrow remains.
    if (reached <= ContentController::EliteUpgradeLevel) {
        AlertLevel(value, ContentController::EliteUpgradeLevel, ETAlert);
    } else if (reached <= ContentController::BossUpgradeLevel) {
        AlertLevel(value, ContentController::BossUpgradeLevel, BTAlert);
    } else {
        Hide(LeftAlert);
        Hide(RightAlert);
    }
    currentPage = value;
    if (PageLabel) PageLabel->text = std::to_string(value) + " / " + std::to_string(PageCount());
}

void LevelController::NextPage() {
    // The 1-based page doubles as the 0-based index of the next one: from page 3, index 3 is page
    // 4. currentPage itself changes only when the jump is reported.
    if (scroller) scroller->JumpToDataIndex(currentPage, 0, 0, Ease::InBounce, PageJumpSeconds);
}

void LevelController::PrevPage() {
    // From page 3 this asks for index 1, which is page 2.
    if (scroller) scroller->JumpToDataIndex(currentPage - 2, 0, 0, Ease::InBounce, PageJumpSeconds);
}

void LevelController::BackToGameMenu() {
    PlayerPrefs::SetInt("CurrentPage", currentPage);
    if (LoadingScreenController* loading = LoadingScreenController::Instance())
        loading->LoadScene(SceneNames::GameMenu);
}

void LevelController::AlertLevel(int pg, int lv, SpritePtr sprite) {
    ApplyAlert(LeftAlert.get(), RightAlert.get(), pg, lv, std::move(sprite));
}

void LevelController::ApplyAlert(GameObject* left, GameObject* right, int pg, int lv, SpritePtr sprite) {
    const int target = lv / LevelsPerPage;
    if (pg < target) {
        ShowArrow(right, sprite);
    } else if (pg == target) {
        if (left) left->SetActive(false);
        if (right) right->SetActive(false);
    } else {
        ShowArrow(left, sprite);
    }
}

int LevelController::GetNumberOfCells(RecyclingScrollList&) { return PageCount(); }

float LevelController::GetCellViewSize(RecyclingScrollList&, int) { return cellViewSize; }

ScrollCellView* LevelController::GetCellView(RecyclingScrollList& list, int dataIndex, int) {
    CellView* cell = list.GetCellView(cellViewTemplate.get());
    if (!cell) return nullptr;
    cell->gameObject()->name = "Cell " + std::to_string(dataIndex);
    // dataIndex must lie below GetNumberOfCells, as the lookup has no bounds check of its own.
    cell->SetData(_data[static_cast<size_t>(dataIndex)]);
    return cell;
}
