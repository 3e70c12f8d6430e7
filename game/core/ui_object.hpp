#pragma once
// A record made from a live UI element at authoring time. It has no text form: it needs the live
// element, so level files carry their UIObjectList empty and any entry makes a read fail.
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"

class GameObject;

struct UIObject {
    // The element's layout rectangle.
    Ref<Transform> rtransform;

    explicit UIObject(GameObject* element);
    bool operator==(const UIObject& other) const { return rtransform == other.rtransform; }

    static constexpr bool jsonOpaque = true;
};
