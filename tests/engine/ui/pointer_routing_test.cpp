#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask_2d.hpp"
#include "engine/ui/ui_system.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"

namespace {
class PointerRoutingTest : public UiTestScene {
protected:
    // A button with an image, recording its clicks into `log`.
    Button* MakeButton(const std::string& name, Vector2 centre, Vector2 size, Transform* parent = nullptr) {
        GameObject* g = Place(name, centre, size, parent);
        g->AddComponent<Image>();
        Button* b = g->AddComponent<Button>();
        b->onClick.AddListener([this, name] { log += name + ";"; });
        return b;
    }
    std::string log;
};
}  // namespace

TEST_F(PointerRoutingTest, ClickActionsAreAddedRemovedAndClearedAndNeedDownAndUpOverTheButton) {
    Button* b = MakeButton("Play", {200, 200}, {100, 50});
    int extra = b->onClick.AddListener([this] { log += "extra;"; });
    Tap(Screen({200, 200}));
    EXPECT_EQ(log, "Play;extra;");

    log.clear();
    EXPECT_TRUE(b->onClick.RemoveListener(extra));
    Tap(Screen({240, 210}));
    EXPECT_EQ(log, "Play;");

    // Pressed on the button but released elsewhere: no click. Pressed elsewhere and released on it: none.
    log.clear();
    input().InjectPointerDown(Screen({200, 200}));
    input().InjectPointerUp(Screen({600, 500}));
    input().InjectPointerDown(Screen({600, 500}));
    input().InjectPointerUp(Screen({200, 200}));
    Step();
    EXPECT_EQ(log, "");

    b->onClick.RemoveAllListeners();
    Tap(Screen({200, 200}));
    EXPECT_EQ(log, "");
    EXPECT_EQ(b->onClick.Count(), 0);
}

TEST_F(PointerRoutingTest, NotInteractableButtonsAndGroupsTakeNoClicksAndShowTheDisabledTint) {
    Button* b = MakeButton("Next", {200, 200}, {100, 50});
    Image* image = b->GetComponent<Image>();
    b->SetInteractable(false);
    Tap(Screen({200, 200}));
    EXPECT_EQ(log, "");
    EXPECT_EQ(image->stateTint(), b->disabledColor);
    EXPECT_FALSE(b->Press());

    b->SetInteractable(true);
    CanvasGroup* group = canvasObject->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(Screen({200, 200}));
    EXPECT_EQ(log, "");
    Step();
    EXPECT_EQ(image->stateTint(), b->disabledColor);

    group->interactable = true;
    input().InjectPointerDown(Screen({200, 200}));
    Step();
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(image->stateTint(), b->pressedColor);
    input().InjectPointerUp(Screen({200, 200}));
    Step();
    EXPECT_EQ(image->stateTint(), b->normalColor);
    EXPECT_EQ(log, "Next;");
}

TEST_F(PointerRoutingTest, TheTopmostTargetTakesThePointer) {
    MakeButton("Back", {200, 200}, {200, 200});
    Button* front = MakeButton("Front", {200, 200}, {100, 100});
    Tap(Screen({200, 200}));
    EXPECT_EQ(log, "Front;");

    // Where only the back one lies, it gets the click.
    log.clear();
    Tap(Screen({120, 120}));
    EXPECT_EQ(log, "Back;");

    // A front graphic that takes no raycasts, or a group that lets them through, passes the press on.
    log.clear();
    front->GetComponent<Image>()->raycastTarget = false;
    Tap(Screen({200, 200}));
    front->GetComponent<Image>()->raycastTarget = true;
    front->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap(Screen({200, 200}));
    EXPECT_EQ(log, "Back;Back;");

    // A panel above both with no handler of its own swallows the press (a modal background).
    log.clear();
    Place("Modal", {400, 300}, {800, 600})->AddComponent<Image>();
    Tap(Screen({200, 200}));
    EXPECT_EQ(log, "");
}

TEST_F(PointerRoutingTest, LaterCanvasesAndHigherSortingOrdersDrawAndHitAbove) {
    GameObject* otherCanvas = GameObject::Create("Popup Canvas");
    Canvas* popup = otherCanvas->AddComponent<Canvas>();
    MakeButton("Under", {200, 200}, {100, 100});
    MakeButton("Over", {200, 200}, {100, 100}, otherCanvas->transform());
    Tap(Screen({200, 200}));
    popup->sortingOrder = -1;
    Tap(Screen({200, 200}));
    EXPECT_EQ(log, "Over;Under;");
}

TEST_F(PointerRoutingTest, ChildrenOutsideAMaskAreNeitherHitNorDrawnThere) {
    GameObject* viewport = Place("Viewport", {200, 200}, {100, 100});
    viewport->AddComponent<RectMask2D>();
    MakeButton("Wide", {50, 50}, {300, 60}, viewport->transform());  // sticks out on both sides
    Tap(Screen({200, 200}));
    Tap(Screen({330, 200}));  // on the button, outside the viewport
    EXPECT_EQ(log, "Wide;");
    int clipped = 0;
    for (const UISystem::Item& item : engine.System<UISystem>().CollectItems())
        clipped += item.clipped && item.clip == Rect{150, 350, 100, 100} ? 1 : 0;
    EXPECT_EQ(clipped, 1);
}

TEST_F(PointerRoutingTest, PressesOverUiHandlersAreKeptFromTheStickAndControlPointersFromTheUi) {
    MakeButton("Pause", {50, 550}, {60, 60});
    GameObject* hud = Place("Hud", {400, 300}, {800, 600});
    hud->AddComponent<Image>()->color = Color::clear();  // decoration: no handler, does not block the stick
    hud->transform()->SetAsFirstSibling();

    input().InjectPointerDown(Screen({50, 550}), 1);
    Step();
    EXPECT_FALSE(input().Stick().IsDragging());
    input().InjectPointerUp(Screen({50, 550}), 1);
    Step();
    EXPECT_EQ(log, "Pause;");

    // A drag that the stick takes never presses the button it passes over.
    input().InjectPointerDown(Screen({100, 300}), 2);
    input().InjectPointerMove(Screen({50, 550}), 2);
    Step();
    EXPECT_TRUE(input().Stick().IsDragging());
    input().InjectPointerUp(Screen({50, 550}), 2);
    Step();
    EXPECT_EQ(log, "Pause;");
}
