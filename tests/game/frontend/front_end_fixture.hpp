#pragma once
// The shipped screens between matches on a 1280 × 720 screen drawn off screen, with the shipped
// content, the game-wide objects and a fresh settings folder. Presses go through the input system
// at the middle of a drawn button, as a finger's would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/content.hpp"
#include "content/scenes/game_wide_objects.hpp"
#include "engine/core/core.hpp"
#include "engine/core/player_prefs.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/core/game_system.hpp"
#include "game/frontend/loading_screen_controller.hpp"
#include "tests/support/files.hpp"

class FrontEndFixture : public ::testing::Test {
protected:
    static constexpr int Width = 1280, Height = 720;

    void SetUp() override {
        folder = test_files::UseTempDataFolder("front-end");
        PlayerPrefs::Load(folder);
        engine.System<RenderSystem>().SetRenderer(SdlRenderer::CreateOffscreen(Width, Height));
        engine.System<InputSystem>().SetScreenSize({float(Width), float(Height)});
        RegisterContent();
    }
    void TearDown() override { test_files::ReleaseDataFolder(folder); }
    // Loads `scene` as the game's flow would, with the game-wide objects, and runs it until every
    // popup has opened; `levels` playable levels when given.
    void Open(const std::string& scene, int levels = 0) {
        CreateGameWideObjects();
        engine.Step(0.f);
        if (levels > 0) FindObjectOfType<GameSystem>(true)->NumberOfLevel = levels;
        engine.Scenes().LoadNow(scene);
        RunSeconds(0.5f);
    }
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.f + 0.5f)); }
    // Runs until the loading screen has finished its transition (at most `seconds`).
    void RunUntilLoaded(float seconds = 6.f) {
        LoadingScreenController* loading = LoadingScreenController::Instance();
        for (int frame = 0; frame < seconds * 60 && (!loading || loading->isScreenLoading || frame < 2); ++frame)
            engine.Step();
    }
    static GameObject* Find(const std::string& name, GameObject* under = nullptr) {
        if (!under) return GameObject::Find(name);
        for (int i = 0; i < under->transform()->childCount(); ++i) {
            GameObject* child = under->transform()->GetChild(i)->gameObject();
            if (!child->activeInHierarchy()) continue;
            if (child->name == name) return child;
            if (GameObject* deeper = Find(name, child)) return deeper;
        }
        return nullptr;
    }
    // Presses the drawn object `name` (below `under`): down in one frame, up in the next.
    void Press(const std::string& name, GameObject* under = nullptr) {
        GameObject* button = Find(name, under);
        ASSERT_NE(button, nullptr) << name << " is not on screen";
        Vector2 at = button->GetComponent<RectTransform>()->WorldRect().center();
        auto& input = engine.System<InputSystem>();
        input.InjectPointerDown(at);
        engine.Step();
        input.InjectPointerUp(at);
        engine.Step();
    }
    // A horizontal drag across the screen's middle, `dx` pixels long, over a few frames.
    void Drag(float dx) {
        auto& input = engine.System<InputSystem>();
        Vector2 from{Width * 0.5f, Height * 0.5f};
        input.InjectPointerDown(from);
        engine.Step();
        for (int i = 1; i <= 6; ++i) {
            input.InjectPointerMove(from + Vector2{dx * i / 6.f, 0});
            engine.Step();
        }
        input.InjectPointerUp(from + Vector2{dx, 0});
        engine.Step();
    }
    // The colour drawn at a screen point on the last frame.
    Color Pixel(int x, int y) { return engine.System<RenderSystem>().renderer()->ReadPixel(x, y); }

    Engine engine;
    std::filesystem::path folder;
};
