#pragma once
// A fade group: its alpha multiplies into every graphic below it, and it can make the selectables below
// it not interactable or let the pointer pass through them. Nested groups combine (alpha multiplies,
// flags must all be on) up to one that ignores its parents.
#include "engine/core/component.hpp"

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined state of the enabled groups on `object` and above it.
    static float AlphaAt(const GameObject* object);
    static bool InteractableAt(const GameObject* object);
    static bool BlocksRaycastsAt(const GameObject* object);
};
