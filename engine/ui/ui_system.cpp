/*
 * Flattens the canvas trees into one list of items in draw order and uses it both ways: DrawAll
 * walks it forwards and Raycast backwards, so what is painted last is hit first. OnPointer turns
 * each pointer's Down, Drag and Up into handler calls, and keeps in presses, by pointer id, which
 * objects that pointer pressed and may drag. Handlers are searched from the hit object up through
 * its ancestors. The constructor hooks into the render and input systems, and the destructor takes
 * those hooks out again.
 */
#include "engine/ui/ui_system.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_mask_2d.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {
template <class I>
std::vector<I*> HandlersOn(GameObject* object) {
    std::vector<I*> out;
    if (!object || !object->activeInHierarchy()) return out;
    for (Component* c : object->GetComponents<Component>())
        if (auto* h = dynamic_cast<I*>(c); h && c->isActiveAndEnabled()) out.push_back(h);
    return out;
}

// Walks up from the hit object to the nearest one with an enabled I, so a press on a button's
// label reaches the button. Gives null when there is none or the start is null.
template <class I>
GameObject* FindHandler(GameObject* from) {
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn<I>(t->gameObject()).empty()) return t->gameObject();
    return nullptr;
}

// The handlers are gathered once, before the first call, so one added by a handler is not called
// in the same round.
template <class I, class Fn>
void Send(GameObject* target, Fn fn) {
    for (I* h : HandlersOn<I>(target)) fn(*h);
}

// Goes depth first: an object's graphics are stored before its children's, and earlier siblings
// before later ones, so children cover their parent. An inactive object ends the walk for its
// whole subtree. The clip is passed by value, so a mask narrows it only below itself and not for
// its siblings.
void Collect(Transform* t, const UIFrame& parentFrame, Rect clip, bool clipped, float scaleFactor,
             std::vector<UISystem::Item>& out) {
    GameObject* g = t->gameObject();
    if (!g->activeInHierarchy()) return;
    UIFrame frame = parentFrame;
    // An object without a RectTransform hands its parent's frame on unchanged, so it can group
    // children without moving them.
    if (RectTransform* rt = g->GetComponent<RectTransform>()) frame = rt->ComputeFrame(parentFrame);
    Rect rect = frame.ScreenRect();
    std::vector<Graphic*> graphics = g->GetComponents<Graphic>();
    if (!graphics.empty()) {
        float alpha = CanvasGroup::AlphaAt(g);
        for (Graphic* gr : graphics)
            if (gr->enabled()) out.push_back({gr, rect, clip, clipped, alpha, scaleFactor});
    }
    // Applied after the object's own graphics were stored, so a mask clips its descendants but not
    // itself. Nested masks leave only the area they share.
    if (RectMask2D* mask = g->GetComponent<RectMask2D>(); mask && mask->enabled()) {
        clip = clipped ? Rect::Intersect(clip, rect) : rect;
        clipped = true;
    }
    for (int i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i), frame, clip, clipped, scaleFactor, out);
}
}  // namespace

UISystem::UISystem() {
    Engine& engine = Engine::Current();
    InputSystem& input = engine.System<InputSystem>();
    RenderSystem& render = engine.System<RenderSystem>();
    overlayId = render.AddOverlay([this](Renderer& r) { DrawAll(r); });
    pointerListener = input.OnPointer.AddListener([this](const PointerEvent& e) { OnPointer(e); });
    input.SetPointerBlocker([this](Vector2 p) { return IsPointerOverHandler(p); });
    input.SetScreenSize(Canvas::ScreenSize());
}

UISystem::~UISystem() {
    // The input and render systems were created first, so they are still alive here.
    Engine& engine = Engine::Current();
    if (InputSystem* input = engine.FindSystem<InputSystem>()) {
        input->OnPointer.RemoveListener(pointerListener);
        input->SetPointerBlocker(nullptr);
    }
    if (RenderSystem* render = engine.FindSystem<RenderSystem>()) render->RemoveOverlay(overlayId);
}

// Registering a canvas again does not list it twice, but it does get a new, higher serial.
unsigned long long UISystem::Register(Canvas* canvas) {
    if (std::find(canvases.begin(), canvases.end(), canvas) == canvases.end()) canvases.push_back(canvas);
    return ++nextSerial;
}

void UISystem::Unregister(Canvas* canvas) { std::erase(canvases, canvas); }

std::vector<UISystem::Item> UISystem::CollectItems() {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->registrationSerial() < b->registrationSerial();
    });
    std::vector<Item> items;
    for (Canvas* c : roots) Collect(c->transform(), c->RootFrame(), {}, false, c->scaleFactor(), items);
    return items;
}

Graphic* UISystem::Raycast(Vector2 p) {
    std::vector<Item> items = CollectItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->rect.Contains(p)) continue;
        // A graphic scrolled out of its mask still has a rect that contains the point, so the clip
        // must be tested as well.
        if (it->clipped && !it->clip.Contains(p)) continue;
        // A graphic whose groups let raycasts through is passed over, and the search goes on to
        // what lies beneath it.
        if (!CanvasGroup::BlocksRaycastsAt(it->graphic->gameObject())) continue;
        return it->graphic;
    }
    return nullptr;
}

bool UISystem::IsPointerOverHandler(Vector2 p) {
    Graphic* hit = Raycast(p);
    if (!hit) return false;
    GameObject* g = hit->gameObject();
    return FindHandler<IPointerDownHandler>(g) || FindHandler<IPointerClickHandler>(g) || FindHandler<IDragHandler>(g);
}

void UISystem::DrawAll(Renderer& renderer) {
    for (const Item& item : CollectItems()) {
        if (item.alpha <= 0) continue;
        if (item.clipped) {
            // An empty clip hides the item completely; skipping before PushClip keeps pushes and
            // pops paired.
            if (item.clip.empty()) continue;
            renderer.PushClip(item.clip);
        }
        item.graphic->DrawUI(renderer, {item.rect, item.alpha, item.scaleFactor});
        if (item.clipped) renderer.PopClip();
    }
}

void UISystem::BeginFrame(float) { Engine::Current().System<InputSystem>().SetScreenSize(Canvas::ScreenSize()); }

// With the presses gone, a pointer held across the change finds no entry, and its later Drag and
// Up are ignored.
void UISystem::OnSceneChanged() {
    presses.clear();
    selection = nullptr;
}

// Takes the scale factor from the root canvas above `near`; it stays 1 when `near` is null or has
// no such canvas.
PointerEventData UISystem::MakeData(const PointerEvent& e, GameObject* near) const {
    PointerEventData d{e.pointerId, e.position, e.pressPosition, e.delta, 1.f, e.cancelled};
    for (Transform* t = near ? near->transform() : nullptr; t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) {
            d.scaleFactor = c->scaleFactor();
            break;
        }
    return d;
}

void UISystem::OnPointer(const PointerEvent& e) {
    if (e.takenByControls) {
        // The controls only take presses that land on no UI handler: that is a press on nothing.
        if (e.phase == PointerPhase::Down) selection = nullptr;
        return;
    }
    switch (e.phase) {
        case PointerPhase::Down: {
            Graphic* hit = Raycast(e.position);
            GameObject* g = hit ? hit->gameObject() : nullptr;
            GameObject* down = FindHandler<IPointerDownHandler>(g);
            Press p;
            // A press handler wins over a click handler. If only a click handler is found, that
            // object still counts as pressed, but no OnPointerDown is sent.
            p.pressed = down ? down : FindHandler<IPointerClickHandler>(g);
            p.dragTarget = FindHandler<IDragHandler>(g);
            presses[e.pointerId] = p;
            // Set before the handlers run, so an OnPointerDown can still choose another object
            // with SetSelected.
            selection = p.pressed;
            PointerEventData d = MakeData(e, g);
            Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
            break;
        }
        case PointerPhase::Drag: {
            auto it = presses.find(e.pointerId);
            if (it == presses.end()) return;
            Press& p = it->second;
            GameObject* drag = p.dragTarget.get();
            PointerEventData d = MakeData(e, drag);
            // Measured from where the press began, not from the last event: with a threshold of
            // 10, a move of 6 across and 8 down starts the drag.
            if (!p.dragging && drag && Vector2::Distance(e.position, e.pressPosition) >= dragThreshold) {
                p.dragging = true;
                Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
                // When the pressed object is also the drag target, as with a slider, it stays
                // pressed and can still be clicked on release.
                if (p.pressed.get() != drag) {
                    // The drag takes the pointer from the pressed element: it is released, and not clicked.
                    GameObject* pressed = p.pressed.get();
                    // Cleared before the release is sent, so the later Up has no pressed object
                    // and sends no second OnPointerUp.
                    p.pressed = nullptr;
                    p.eligibleForClick = false;
                    Send<IPointerUpHandler>(pressed,
                                            [&](IPointerUpHandler& h) { h.OnPointerUp(MakeData(e, pressed)); });
                }
            }
            // The event that begins a drag also arrives here, so OnBeginDrag is followed at once
            // by a first OnDrag at the same position.
            if (p.dragging) Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
            break;
        }
        case PointerPhase::Up: {
            auto it = presses.find(e.pointerId);
            if (it == presses.end()) return;
            // Copied and erased before any handler runs, so the rest of this case does not depend
            // on the map entry.
            Press p = it->second;
            presses.erase(it);
            GameObject* pressed = p.pressed.get();
            PointerEventData d = MakeData(e, pressed);
            Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            if (pressed && p.eligibleForClick && !e.cancelled) {
                // The click needs a release over the same object: the nearest click handler under
                // the pointer must be the pressed one. Sliding off a button and letting go gives
                // it OnPointerUp but no click.
                Graphic* hit = Raycast(e.position);
                if (FindHandler<IPointerClickHandler>(hit ? hit->gameObject() : nullptr) == pressed)
                    Send<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
            }
            // Sent last, after the release and any click, and also when the pointer was cancelled,
            // so a drag that has begun is still ended.
            if (p.dragging)
                Send<IEndDragHandler>(p.dragTarget.get(),
                                      [&](IEndDragHandler& h) { h.OnEndDrag(MakeData(e, p.dragTarget.get())); });
            break;
        }
        case PointerPhase::Move: break;
    }
}
