#pragma once
// A fresh engine with an 800 x 600 screen and a canvas laid out for 800 x 600, plus helpers to place
// elements and to tap, drag and step frames.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/rect_transform.hpp"

class UiTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine.System<RenderSystem>().SetScreenSize(800, 600);
        input().SetPollSdlEvents(false);
        canvasObject = GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        scaler = canvasObject->AddComponent<CanvasScaler>();
        scaler->referenceResolution = {800, 600};
    }

    InputSystem& input() { return engine.System<InputSystem>(); }
    void Step(int frames = 1) { engine.RunFrames(frames); }

    // An element of `size` canvas units centred at `centre` (canvas units from the bottom-left).
    GameObject* Place(const std::string& name, Vector2 centre, Vector2 size, Transform* parent = nullptr) {
        GameObject* g = CreateUIObject(name, parent ? parent : canvasObject->transform());
        RectTransform* rt = g->GetComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(centre);
        return g;
    }

    // Screen pixels (y down) of a canvas point (y up) at scale 1.
    static Vector2 Screen(Vector2 canvasPoint) { return {canvasPoint.x, 600 - canvasPoint.y}; }

    void Tap(Vector2 screen, int pointer = PointerEvent::MousePointerId) {
        input().InjectPointerDown(screen, pointer);
        input().InjectPointerUp(screen, pointer);
        Step();
    }
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        input().InjectPointerDown(from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            input().InjectPointerMove(Vector2::Lerp(from, to, float(i) / steps));
            Step();
        }
        input().InjectPointerUp(to);
        Step();
    }

    Engine engine;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
};
