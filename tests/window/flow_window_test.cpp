// The whole way through the game in a real window, pressed with mouse events at the drawn buttons:
// start-up, tutorial, level 1 won (the bot drives), the level picker, level 2, home, and a second
// start that opens on the main menu.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/game_app.hpp"
#include "engine/core/core.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/scene_names.hpp"
#include "game/frontend/level_controller.hpp"
#include "game/frontend/level_slot.hpp"
#include "game/frontend/loading_screen_controller.hpp"
#include "game/match/game_controller.hpp"

namespace {
// Searches depth-first in child order and gives the first match, or null. An inactive child is
// skipped with its whole subtree, so whatever is returned is active in the hierarchy. `under`
// itself is not compared.
GameObject* FindBelow(GameObject* under, const std::string& name) {
    for (int i = 0; i < under->transform()->childCount(); ++i) {
        GameObject* child = under->transform()->GetChild(i)->gameObject();
        if (!child->activeInHierarchy()) continue;
        if (child->name == name) return child;
        if (GameObject* deeper = FindBelow(child, name)) return deeper;
    }
    return nullptr;
}

class FlowWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        // mkdtemp writes the final name over the X's, so the pattern has to be a writable array
        // and not a string literal.
        char pattern[] = "/tmp/flow-window-XXXXXX";
        folder = mkdtemp(pattern);
    }
    // Runs even when SetUp skipped; `folder` is then still empty and nothing is removed. The app
    // goes first, so that it is gone before its data folder is.
    void TearDown() override {
        app.reset();
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
    // Ends the app that is running before the next one is built on the same folder, so a second
    // call starts from the data the first run left there. The fixed seed gives each run the same
    // one.
    void Start() {
        app.reset();
        CommandLine cl;
        cl.dataDir = folder.string();
        cl.mute = true;
        cl.autoplay = true;
        cl.seed = 3;
        app = std::make_unique<GameApp>(cl);
        ASSERT_TRUE(app->Begin());
    }
    // Runs frames until `done` holds; false after `seconds` of game frames.
    bool Until(const std::function<bool()>& done, float seconds) {
        // Counts game frames, not wall-clock time: 20 seconds is at most 1200 steps. The condition
        // is tested before each step and once more after the last, so one that already holds costs
        // no frame.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            app->StepFrame(1.f / 60.f);
        }
        return done();
    }
    // The scene's name alone is not enough: the loading screen must exist and have finished too.
    static bool Settled(const char* scene) {
        LoadingScreenController* loading = LoadingScreenController::Instance();
        return SceneManager::ActiveSceneName() == scene && loading && !loading->isScreenLoading;
    }
    // A left click at the middle of `button`, through SDL's own event queue, as the mouse gives it.
    void Click(GameObject* button) {
        ASSERT_NE(button, nullptr);
        // The centre of the world rectangle is used unconverted as the mouse position, so this
        // relies on UI world units being window pixels.
        Vector2 at = button->GetComponent<RectTransform>()->WorldRect().center();
        auto* screen = static_cast<SdlRenderer*>(app->GetEngine().System<RenderSystem>().renderer());
        Uint32 window = SDL_GetWindowID(screen->window());
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = window;
        e.motion.x = static_cast<int>(at.x);
        e.motion.y = static_cast<int>(at.y);
        SDL_PushEvent(&e);
        // SDL_Event is a union: without clearing it, the motion event's values would be left in
        // the button event's fields.
        e = {};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = window;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(at.x);
        e.button.y = static_cast<int>(at.y);
        SDL_PushEvent(&e);
        // Press and release get a frame each, so the game sees the button held before it is let
        // go. The release reuses the event and keeps its window and position.
        app->StepFrame(1.f / 60.f);
        e.type = SDL_MOUSEBUTTONUP;
        e.button.state = SDL_RELEASED;
        SDL_PushEvent(&e);
        app->StepFrame(1.f / 60.f);
    }

    std::filesystem::path folder;
    std::unique_ptr<GameApp> app;
};

TEST_F(FlowWindowTest, FromTheFirstStartThroughTwoLevelsAndHomeThenASecondStartOnTheMainMenu) {
    Start();
    ASSERT_TRUE(Until([] { return Settled(SceneNames::Tutorial); }, 20)) << SceneManager::ActiveSceneName();
    Click(GameObject::Find("Skip Tutorial"));

    // The Win state is not enough to go on: the menu must be showing and every one of its buttons
    // must take clicks, or the click that follows could be lost.
    auto won = [] {
        GameController* match = GameController::Instance();
        if (!match || match->GetGameState() != GameState::Win || !match->WinMenu->activeInHierarchy()) return false;
        for (const Ref<Button>& b : match->WinButtons)
            if (!b->interactable()) return false;
        return true;
    };
    // Up to 240 game seconds, which is 14,400 steps, for the bot to finish the level.
    ASSERT_TRUE(Until(won, 240)) << "level 1 was not won";
    EXPECT_EQ(GameController::Instance()->Level(), 1);
    // The rating prompt comes once the stars are in; its close button leaves without rating.
    ASSERT_TRUE(Until([] { return GameObject::Find("Not Now") != nullptr; }, 3));
    Click(GameObject::Find("Not Now"));
    ASSERT_TRUE(Until([] { return GameObject::Find("Not Now") == nullptr; }, 2));
    // Searching from the win menu down keeps an object of the same name elsewhere in the scene
    // from being clicked.
    Click(FindBelow(GameController::Instance()->WinMenu.get(), "Levels"));

    ASSERT_TRUE(Until([] { return Settled(SceneNames::LevelPicker); }, 10));
    app->StepFrame(1.f / 60.f);
    GameObject* page = GameObject::Find("Cell 0");
    ASSERT_NE(page, nullptr);
    auto* one = FindBelow(page, "Slot 1")->GetComponent<LevelSlot>();
    auto* two = FindBelow(page, "Slot 2")->GetComponent<LevelSlot>();
    EXPECT_FALSE(two->isLock()) << "level 2 is unlocked";
    EXPECT_TRUE(FindBelow(page, "Slot 3")->GetComponent<LevelSlot>()->isLock());
    EXPECT_TRUE(one->Star1->activeInHierarchy()) << "level 1 shows its stars";
    Click(two->gameObject());

    // The lines after this use the controller at once, so the wait covers its instance as well as
    // the scene.
    ASSERT_TRUE(Until([] { return Settled(SceneNames::Arena) && GameController::Instance(); }, 10));
    EXPECT_EQ(GameController::Instance()->Level(), 2);
    // The condition never holds, so this simply plays 120 frames of level 2 before the pause; the
    // false result is expected.
    Until([] { return false; }, 2);
    Click(GameObject::Find("icon_pause"));
    ASSERT_TRUE(Until([] { return GameController::Instance()->isPaused; }, 1));
    app->StepFrame(1.f / 60.f);
    Click(FindBelow(GameController::Instance()->PauseMenu.get(), "Home"));
    ASSERT_TRUE(Until([] { return Settled(SceneNames::GameMenu); }, 10));

    // The same folder is used again: with the first run's data in it, the start has to settle on
    // the main menu where the first one settled on the tutorial.
    Start();
    EXPECT_TRUE(Until([] { return Settled(SceneNames::GameMenu); }, 20)) << SceneManager::ActiveSceneName();
}
}  // namespace
