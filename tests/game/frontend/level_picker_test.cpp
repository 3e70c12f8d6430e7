// The level picker: pages of eight slots with locks, stars, tier tints, the current-level marker,
// the upgrade badges, the edge arrows, the page buttons and the remembered page.
#include "game/frontend/level_controller.hpp"

#include <gtest/gtest.h>

#include "engine/ui/image.hpp"
#include "game/core/level_stars.hpp"
#include "game/core/scene_names.hpp"
#include "game/frontend/content_controller.hpp"
#include "game/frontend/level_slot.hpp"
#include "game/match/game_controller.hpp"
#include "tests/game/frontend/front_end_fixture.hpp"

namespace {
class LevelPickerTest : public FrontEndFixture {
protected:
    // Both preferences are written before the scene loads, so the picker opens from them. Leaving
    // `currentLevel` empty writes no key, which is how a first visit is set up. `levels` ends up
    // as the GameSystem's `NumberOfLevel`, a limit kept apart from the player's progress.
    LevelController* OpenPicker(int levels, std::optional<int> currentLevel, int page = 1) {
        if (currentLevel) PlayerPrefs::SetInt("CurrentLevel", *currentLevel);
        PlayerPrefs::SetInt("CurrentPage", page);
        Open(SceneNames::LevelPicker, levels);
        return LevelController::instance.get();
    }
    // Moves the list to `page` with the page buttons.
    void GoTo(LevelController* picker, int page) {
        // At most one of the two loops has work to do. The cap of eight presses turns a button
        // that does nothing into a failed check below instead of an endless loop, and the 0.4 s
        // after each press lets the list settle before the page is read again.
        for (int presses = 0; presses < 8 && picker->CurrentPage() < page; ++presses) {
            Press("Next Page");
            RunSeconds(0.4f);
        }
        for (int presses = 0; presses < 8 && picker->CurrentPage() > page; ++presses) {
            Press("Previous Page");
            RunSeconds(0.4f);
        }
        ASSERT_EQ(picker->CurrentPage(), page);
    }
    // Cells are numbered from 0 and the slots in them from 1. Level 17 gives (17 - 1) / 8 = 2 and
    // 16 % 8 + 1 = 1, so "Slot 1" in "Cell 2"; level 16 gives "Slot 8" in "Cell 1". Slot names
    // repeat in each cell, so the search has to stay below the right one.
    LevelSlot* Slot(LevelController* picker, int level) {
        GameObject* cell = Find("Cell " + std::to_string((level - 1) / 8));
        GameObject* slot = cell ? Find("Slot " + std::to_string((level - 1) % 8 + 1), cell) : nullptr;
        // A fatal ASSERT cannot be used in a function that returns a value, so a missing slot is
        // reported here and null is returned.
        EXPECT_NE(slot, nullptr) << "level " << level << " on page " << picker->CurrentPage();
        return slot ? slot->GetComponent<LevelSlot>() : nullptr;
    }
    // Pages count from 1 and cells from 0: page 3 is "Cell 2".
    ContentController* Cell(int page) {
        GameObject* cell = Find("Cell " + std::to_string(page - 1));
        return cell ? cell->GetComponent<ContentController>() : nullptr;
    }
    // An object that is itself active but sits under a hidden parent counts as not shown.
    static bool Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
    // Markers and badges move between slots by being reparented, so the direct parent tells which
    // slot they are on.
    static bool ParentIs(const Ref<GameObject>& child, const LevelSlot* slot) {
        return child && slot && child->transform()->parent() == slot->transform();
    }
    static Color Tint(const LevelSlot* slot) { return slot->BackgroundImg->GetComponent<Image>()->color; }
    // Which arrow shows, and the picture of its tank.
    std::string Arrows(LevelController* picker) {
        // The tank is told apart by comparing the sprite of the arrow's first child with the
        // picker's own two pictures. A picture that is neither gives "?", which no test expects.
        auto face = [](const Ref<GameObject>& arrow, const SpritePtr& et, const SpritePtr& bt) {
            const SpritePtr& s = arrow->transform()->GetChild(0)->gameObject()->GetComponent<Image>()->sprite;
            return std::string(s == et ? "elite" : s == bt ? "boss" : "?");
        };
        // If both arrows showed, their texts would run together as in "left bossright boss" and
        // match no expected value, so a test naming one arrow also proves that the other is
        // hidden.
        std::string out;
        if (Shown(picker->LeftAlert)) out += "left " + face(picker->LeftAlert, picker->ETAlert, picker->BTAlert);
        if (Shown(picker->RightAlert)) out += "right " + face(picker->RightAlert, picker->ETAlert, picker->BTAlert);
        return out.empty() ? "none" : out;
    }
};

TEST_F(LevelPickerTest, TwentyLevelsMakeThreePagesAndThePastTheEndSlotsStayLocked) {
    LevelController* picker = OpenPicker(20, 19);
    // Twenty levels in eights fill two pages and leave four over, so a third page is made with 24
    // slots in all.
    EXPECT_EQ(picker->_data.size(), 3u);
    GoTo(picker, 3);
    for (int level = 17; level <= 24; ++level) {
        SCOPED_TRACE(level);
        // Two limits meet on this page: 17 to 19 are open, 20 is a real level not reached yet, and
        // 21 to 24 lie past the level count. The last four still show their numbers.
        EXPECT_EQ(Slot(picker, level)->isLock(), level > 19);
        EXPECT_EQ(Slot(picker, level)->Text(), level);
    }
    EXPECT_TRUE(Shown(Cell(3)->CurrentLevel));
    EXPECT_TRUE(ParentIs(Cell(3)->CurrentLevel, Slot(picker, 19)));
    EXPECT_TRUE(Shown(Cell(3)->Gift));
    // The boss badge belongs to slot 24 even though only 20 levels exist.
    EXPECT_TRUE(ParentIs(Cell(3)->Gift, Slot(picker, 24)));
    EXPECT_EQ(Cell(3)->Gift->GetComponent<Image>()->sprite, Cell(3)->BossTank);
    EXPECT_TRUE(Cell(3)->Gift->GetComponent<Image>()->material.IsKeywordEnabled("SHINE_ON"));
    EXPECT_FALSE(picker->NextPageButton->interactable()) << "the last page";
    EXPECT_TRUE(picker->PrevPageButton->interactable());
}

TEST_F(LevelPickerTest, AFirstVisitUnlocksLevelOneAloneAndPointsRightToTheEliteTank) {
    LevelController* picker = OpenPicker(32, std::nullopt);
    EXPECT_EQ(picker->CurrentLevel, 1);
    EXPECT_FALSE(Slot(picker, 1)->isLock());
    for (int level = 2; level <= 8; ++level) EXPECT_TRUE(Slot(picker, level)->isLock()) << level;
    EXPECT_TRUE(ParentIs(Cell(1)->CurrentLevel, Slot(picker, 1)));
    // With progress at 1 the next upgrade is the elite one at level 16, which is on page 2, so
    // page 1 points right.
    EXPECT_EQ(Arrows(picker), "right elite");
    EXPECT_FALSE(picker->PrevPageButton->interactable()) << "the first page";
    EXPECT_TRUE(picker->NextPageButton->interactable());
}

TEST_F(LevelPickerTest, TheArrowsPointTowardsThePageOfTheNextUpgrade) {
    struct Case {
        int currentLevel;
        std::vector<std::string> arrowsByPage;
    };
    // Progress 17 is past the elite level 16, so the goal is the boss level 24 on page 3: pages 1
    // and 2 point right, page 3 shows no arrow and page 4 points left. Progress 25 is past both
    // upgrades. Progress 9 still aims at level 16 on page 2.
    for (const Case& c :
         {Case{17, {"right boss", "right boss", "none", "left boss"}}, Case{25, {"none", "none", "none", "none"}},
          Case{9, {"right elite", "none", "left elite", "left elite"}}}) {
        SCOPED_TRACE(c.currentLevel);
        // Opening again stores page 1, so each case starts there although the one before it ended
        // on page 4.
        LevelController* picker = OpenPicker(32, c.currentLevel);
        for (int page = 1; page <= 4; ++page) {
            GoTo(picker, page);
            EXPECT_EQ(Arrows(picker), c.arrowsByPage[static_cast<size_t>(page - 1)]) << "page " << page;
        }
    }
}

TEST_F(LevelPickerTest, OnPageTwoTheCurrentLevelIsMarkedAndTheEliteLevelCarriesItsBadge) {
    // The stored page 2 is opened directly here, without the page buttons. Level 9 is its first
    // slot and level 16 its last.
    LevelController* picker = OpenPicker(32, 9, 2);
    EXPECT_EQ(picker->CurrentPage(), 2);
    EXPECT_FALSE(Slot(picker, 9)->isLock());
    EXPECT_TRUE(ParentIs(Cell(2)->CurrentLevel, Slot(picker, 9)));
    for (int level = 10; level <= 16; ++level) EXPECT_TRUE(Slot(picker, level)->isLock()) << level;
    EXPECT_TRUE(ParentIs(Cell(2)->Gift, Slot(picker, 16)));
    EXPECT_EQ(Cell(2)->Gift->GetComponent<Image>()->sprite, Cell(2)->EliteTank);
    EXPECT_FLOAT_EQ(Cell(2)->Gift->transform()->localScale().x, 0.3f);
}

TEST_F(LevelPickerTest, SlotsAreTintedByTierWhetherLockedOrNot) {
    LevelController* picker = OpenPicker(32, 32);
    const Color blue{70 / 255.f, 118 / 255.f, 213 / 255.f, 1}, purple{178 / 255.f, 73 / 255.f, 224 / 255.f, 1},
        red{218 / 255.f, 37 / 255.f, 48 / 255.f, 1};
    GoTo(picker, 2);
    // The colour changes at the upgrade level itself, so each pair checks both sides of a border:
    // 15 and 16 for blue to purple, 23 and 24 for purple to red.
    EXPECT_EQ(Tint(Slot(picker, 15)), blue);
    EXPECT_EQ(Tint(Slot(picker, 16)), purple);
    EXPECT_FALSE(Slot(picker, 16)->isLock());
    GoTo(picker, 3);
    EXPECT_EQ(Tint(Slot(picker, 23)), purple);
    EXPECT_EQ(Tint(Slot(picker, 24)), red);
    EXPECT_FALSE(Slot(picker, 24)->isLock());
    EXPECT_FALSE(Shown(Cell(3)->Gift)) << "no badge on an unlocked upgrade level";
}

TEST_F(LevelPickerTest, ALevelBeyondTheLevelCountIsLockedWhateverTheProgress) {
    // Progress 40 would open every slot on page 2, so the count of 10 is what locks level 11.
    LevelController* picker = OpenPicker(10, 40, 2);
    EXPECT_FALSE(Slot(picker, 10)->isLock());
    EXPECT_TRUE(Slot(picker, 11)->isLock());
    EXPECT_FALSE(Shown(Cell(2)->CurrentLevel)) << "the marker only sits on a playable level";
}

TEST_F(LevelPickerTest, StoredStarsShowOnUnlockedSlotsAndAMissingOrBrokenRecordShowsNone) {
    PlayerPrefs::SetString(LevelStars::StoredKey(1), R"({"Level":1,"Star1":true,"Star2":true,"Star3":false})");
    PlayerPrefs::SetString(LevelStars::StoredKey(2), "{broken");
    // Progress 4 unlocks levels 1 to 3, so a lock cannot be the reason why levels 2 and 3 show no
    // stars. Level 2 has a record that does not parse and level 3 has none.
    LevelController* picker = OpenPicker(32, 4);
    LevelSlot* one = Slot(picker, 1);
    EXPECT_TRUE(Shown(one->Star1) && Shown(one->Star2));
    EXPECT_FALSE(Shown(one->Star3));
    for (int level : {2, 3}) {
        LevelSlot* slot = Slot(picker, level);
        EXPECT_FALSE(Shown(slot->Star1) || Shown(slot->Star2) || Shown(slot->Star3)) << level;
    }
}

TEST_F(LevelPickerTest, AStoredPageBeyondTheLastIsRefusedAndThePickerShowsPageOne) {
    // The capture has to exist before the picker opens, because the refusal is logged while it
    // opens. Twenty levels make three pages, so the stored 7 is out of range.
    LogCapture log;
    LevelController* picker = OpenPicker(20, 5, 7);
    EXPECT_EQ(log.Count("CurrentPage > _data.Count"), 1);
    EXPECT_EQ(picker->CurrentPage(), 1);
    EXPECT_FALSE(picker->PrevPageButton->interactable());
    // The list's index counts from 0, so 0 is page 1. Checking it as well as `CurrentPage()` shows
    // that the number and the visible list agree.
    EXPECT_EQ(picker->scroller->NearestDataIndex(), 0) << "the list is back on page 1 too";
}

TEST_F(LevelPickerTest, AFlickTurnsThePageAndAnUnlockedSlotStartsItsLevelRememberingThePage) {
    LevelController* picker = OpenPicker(32, 12);
    // A drag to the left brings in the page on the right.
    Drag(-400);
    RunSeconds(0.5f);
    EXPECT_EQ(picker->CurrentPage(), 2);
    // "Cell 1" holds levels 9 to 16, so slot 8 is level 16, beyond progress 12, and slot 2 is
    // level 10, within it.
    Press("Slot 8", Find("Cell 1"));
    EXPECT_FALSE(LoadingScreenController::Instance()->isScreenLoading) << "level 16 is locked";
    Press("Slot 2", Find("Cell 1"));
    // The page is checked before the load has run, so it must be stored at the press and not when
    // the scene goes away.
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentPage", 0), 2);
    RunUntilLoaded();
    EXPECT_EQ(SceneManager::ActiveSceneName(), SceneNames::Arena);
    ASSERT_NE(GameController::Instance(), nullptr);
    EXPECT_EQ(GameController::Instance()->Level(), 10);
}

TEST_F(LevelPickerTest, HomeRemembersThePageAndGoesBackToTheMainMenu) {
    LevelController* picker = OpenPicker(32, 12);
    GoTo(picker, 3);
    Press("Home");
    // Leaving by the home button stores the page as starting a level does.
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentPage", 0), 3);
    RunUntilLoaded();
    EXPECT_EQ(SceneManager::ActiveSceneName(), SceneNames::GameMenu);
}
}  // namespace
