#pragma once
// The placement of a UI element inside its parent's rectangle, in canvas units with y up:
// anchors (fractions of the parent's rectangle), a pivot (fraction of its own), the pivot's offset from
// the anchor reference point (anchoredPosition) and the size beyond the anchors' span (sizeDelta).
// Scale comes from the object's Transform local scale and applies about the pivot.
//
// The Transform's local position mirrors the pivot's position relative to the parent's pivot: code that
// sets it (say, to zero, to centre an element on its parent) moves anchoredPosition to match, and layout
// changes keep it up to date.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/rect.hpp"
#include "engine/ui/ui_frame.hpp"

class GameObject;
class Transform;

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    Vector2 anchoredPosition();
    void SetAnchoredPosition(Vector2 position);
    Vector3 localScale() const;
    void SetLocalScale(Vector3 scale);

    // Size in canvas units once the anchors' span is added.
    Vector2 size();
    // The rectangle on screen in pixels.
    Rect WorldRect();
    // The frame from the parent's, and the frame of whatever this element sits in (a canvas, a parent
    // rectangle, or the whole screen).
    UIFrame ComputeFrame(const UIFrame& parent);
    UIFrame Frame();
    UIFrame ParentFrame();

    // Anchors and size together: stretch over the parent (min 0,0 max 1,1, no size delta).
    void Stretch();

private:
    Vector2 AnchorReference(const UIFrame& parent) const;
    // Applies a local position written through the Transform, then writes the current one back.
    void SyncLocalPosition(const UIFrame& parent);

    Vector2 anchored;
    Vector2 lastWritten;
};

// A new active UI object (with a RectTransform) under `parent`.
GameObject* CreateUIObject(std::string name, Transform* parent = nullptr);
