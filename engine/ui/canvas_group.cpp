/*
 * Walks from an object up through its parents, folding the enabled groups it meets into one alpha
 * or flag. A null object or a path without groups gives 1 or true.
 */
#include "engine/ui/canvas_group.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"

namespace {
template <class Fn>
void ForEachGroupUp(const GameObject* object, Fn fn) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            fn(*g);
            // The walk stops only after this object's other groups are counted, so their order
            // doesn't matter.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject* object) {
    float a = 1.f;
    // Alpha 0.5 inside a group of 0.5 gives 0.25.
    ForEachGroupUp(object, [&](const CanvasGroup& g) { a *= std::clamp(g.alpha, 0.f, 1.f); });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject* object) {
    bool on = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* object) {
    bool on = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}
