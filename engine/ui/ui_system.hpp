#pragma once
// The UI facility: keeps the canvases, draws them over the world (an overlay of the render system),
// and routes the input system's pointer events to the topmost raycast target's handlers (see
// event_handlers.hpp). A press over a UI element that handles pointers is kept from the movement stick
// and the fire button; pointers those controls hold are left alone (beyond clearing the selection).
#include <map>
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/rect.hpp"

class Canvas;
class GameObject;
class Graphic;
class Renderer;
struct PointerEvent;
struct PointerEventData;

class UISystem : public EngineSystem {
public:
    // One graphic in draw order, with everything drawing and hit testing need.
    struct Item {
        Graphic* graphic;
        Rect rect;
        Rect clip;
        bool clipped;
        float alpha;
        float scaleFactor;
    };

    UISystem();
    ~UISystem() override;

    // Returns the canvas's registration serial (ties in sortingOrder go to the earlier one).
    unsigned long long Register(Canvas* canvas);
    void Unregister(Canvas* canvas);

    // Every active, enabled graphic of the root canvases, in draw order.
    std::vector<Item> CollectItems();
    // The topmost raycast target under a screen point, or nullptr.
    Graphic* Raycast(Vector2 screenPoint);
    // Whether the topmost target under the point, or an object above it, takes pointer events.
    bool IsPointerOverHandler(Vector2 screenPoint);
    void DrawAll(Renderer& renderer);

    // The object that has the keyboard (an input field); set by a press, cleared by a press elsewhere.
    GameObject* selected() const { return selection.get(); }
    void SetSelected(GameObject* object) { selection = object; }

    float dragThreshold = 10.f;  // screen pixels a pointer moves before a drag begins

    // Keeps the input system's screen size equal to the drawing size.
    void BeginFrame(float realDeltaTime) override;
    void OnSceneChanged() override;

private:
    struct Press {
        Ref<GameObject> pressed;
        Ref<GameObject> dragTarget;
        bool dragging = false;
        bool eligibleForClick = true;
        Vector2 last;
    };

    void OnPointer(const PointerEvent& e);
    PointerEventData MakeData(const PointerEvent& e, GameObject* near) const;

    std::vector<Canvas*> canvases;
    std::map<int, Press> presses;
    Ref<GameObject> selection;
    unsigned long long nextSerial = 0;
    int overlayId = 0;
    int pointerListener = 0;
};
