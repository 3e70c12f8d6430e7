/*
 * Computes an element's screen frame from its parent's, on request and without caching. Frame asks
 * ParentFrame, which calls Frame on the nearest ancestor rectangle, and so on up to a root canvas
 * or the screen. On the way, SyncLocalPosition reconciles the anchored offset with the Transform's
 * local position, so even the getters may write to the Transform.
 */
#include "engine/ui/rect_transform.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"

Vector2 RectTransform::anchoredPosition() {
    SyncLocalPosition(ParentFrame());
    return anchored;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    UIFrame parent = ParentFrame();
    // Takes in a pending Transform write first; otherwise the second sync would find it and
    // overwrite the new position.
    SyncLocalPosition(parent);
    anchored = position;
    SyncLocalPosition(parent);
}

Vector3 RectTransform::localScale() const { return transform()->localScale(); }
void RectTransform::SetLocalScale(Vector3 scale) { transform()->SetLocalScale(scale); }

Vector2 RectTransform::size() { return ComputeFrame(ParentFrame()).size; }

Rect RectTransform::WorldRect() { return Frame().ScreenRect(); }

UIFrame RectTransform::Frame() { return ComputeFrame(ParentFrame()); }

UIFrame RectTransform::ParentFrame() {
    // Ancestors with neither a root canvas nor a RectTransform are passed over, and their own
    // offsets do not count.
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        GameObject* g = t->gameObject();
        if (Canvas* c = g->GetComponent<Canvas>(); c && c->isRootCanvas()) return c->RootFrame();
        if (RectTransform* r = g->GetComponent<RectTransform>()) return r->Frame();
    }
    return UIFrame::Screen(Canvas::ScreenSize());
}

UIFrame RectTransform::ComputeFrame(const UIFrame& parent) {
    // A root canvas is laid out by the screen, whatever its own rectangle says.
    if (Canvas* c = GetComponent<Canvas>(); c && c->isRootCanvas()) return c->RootFrame();
    SyncLocalPosition(parent);
    Vector2 parentMin{-parent.pivot.x * parent.size.x, -parent.pivot.y * parent.size.y};
    Vector2 lo{parentMin.x + anchorMin.x * parent.size.x, parentMin.y + anchorMin.y * parent.size.y};
    Vector2 hi{parentMin.x + anchorMax.x * parent.size.x, parentMin.y + anchorMax.y * parent.size.y};
    Vector3 s = localScale();
    UIFrame f;
    // Under a 200 wide parent, anchors 0 to 1 with sizeDelta -20 give a width of 180.
    f.size = hi - lo + sizeDelta;
    f.pivot = pivot;
    f.origin = parent.ToScreen(AnchorReference(parent) + anchored);
    f.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    return f;
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    // Set last, because the sync inside it uses the new anchors.
    SetAnchoredPosition({0, 0});
}

// The point at the pivot's fraction of the anchors' span, measured from the parent's pivot. For a
// 200 wide parent with pivot 0.5 and both x anchors at 0, x is -100.
Vector2 RectTransform::AnchorReference(const UIFrame& parent) const {
    Vector2 parentMin{-parent.pivot.x * parent.size.x, -parent.pivot.y * parent.size.y};
    Vector2 lo{parentMin.x + anchorMin.x * parent.size.x, parentMin.y + anchorMin.y * parent.size.y};
    Vector2 span{(anchorMax.x - anchorMin.x) * parent.size.x, (anchorMax.y - anchorMin.y) * parent.size.y};
    return {lo.x + span.x * pivot.x, lo.y + span.y * pivot.y};
}

void RectTransform::SyncLocalPosition(const UIFrame& parent) {
    Transform* t = transform();
    Vector3 local = t->localPosition();
    Vector2 reference = AnchorReference(parent);
    // A local position other than the last one written here was set from outside, and the offset
    // is derived from it: with reference -100, setting x to 0 makes the offset 100. This must come
    // before lastWritten is replaced. If only the parent or anchors changed, the offset stays and
    // the local position moves.
    if (Vector2{local.x, local.y} != lastWritten) anchored = Vector2{local.x, local.y} - reference;
    lastWritten = reference + anchored;
    if (Vector2{local.x, local.y} != lastWritten) t->SetLocalPosition({lastWritten.x, lastWritten.y, local.z});
}

GameObject* CreateUIObject(std::string name, Transform* parent) {
    GameObject* g = GameObject::Create(std::move(name), parent);
    g->AddComponent<RectTransform>();
    return g;
}
