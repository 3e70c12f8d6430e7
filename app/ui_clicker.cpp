/*
 * Splits a press into two injected pointer events: Click sends the down and stores its point in
 * `down`, and the next BeforeFrame sends the up there and clears it. Call Click after BeforeFrame,
 * or both events land ahead of the same frame.
 */
#include "app/ui_clicker.hpp"

#include "engine/input/input_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace {
// Counts the object itself as under `ancestor`; a null object gives false.
bool IsUnder(const GameObject* object, const GameObject* ancestor) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}
}  // namespace

std::optional<Vector2> UiClicker::PressPoint(GameObject* button) {
    if (!button || !button->activeInHierarchy()) return std::nullopt;
    // An object with no Button component passes this check.
    if (auto* b = button->GetComponent<Button>(); b && !b->IsInteractable()) return std::nullopt;
    auto* rect = button->GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    Vector2 middle = rect->WorldRect().center();
    Graphic* hit = Engine::Current().System<UISystem>().Raycast(middle);
    // The topmost graphic may be a child of the button, such as its label, so descendants count as
    // hits.
    if (!hit || !IsUnder(hit->gameObject(), button)) return std::nullopt;
    return middle;
}

GameObject* UiClicker::Find(const std::string& name, GameObject* under) {
    if (!under) return GameObject::Find(name);
    Transform* root = under->transform();
    // Depth first: a match deep inside the first child wins over a second child of that name.
    // Inactive children are skipped with their whole subtree.
    for (int i = 0; i < root->childCount(); ++i) {
        GameObject* child = root->GetChild(i)->gameObject();
        if (!child->activeInHierarchy()) continue;
        if (child->name == name) return child;
        if (GameObject* deeper = Find(name, child)) return deeper;
    }
    return nullptr;
}

bool UiClicker::Click(GameObject* button) {
    if (down) return false;
    std::optional<Vector2> point = PressPoint(button);
    if (!point) return false;
    Engine::Current().System<InputSystem>().InjectPointerDown(*point);
    // Storing the point, not the button, lets the release work even if the button moves or is
    // destroyed meanwhile.
    down = point;
    return true;
}

void UiClicker::BeforeFrame() {
    if (!down) return;
    Engine::Current().System<InputSystem>().InjectPointerUp(*down);
    down.reset();
}
