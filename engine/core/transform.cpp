/*
 * Stores placement in local terms and derives world values through the chain of parents. A change
 * of placement goes through Touch, which raises the version of the transform and its whole
 * subtree; Placement recomputes when its stored version differs. World setters convert their
 * argument to local values through the parent. Only the z angle turns points.
 */
#include "engine/core/transform.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"

namespace {
Vector3 RotateZ(Vector3 v, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
Vector3 Mul(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
Vector3 Div(Vector3 a, Vector3 b) {
    // A zero divisor yields 0 instead of infinity, so an axis flattened by a zero parent scale
    // loses its world value.
    auto safe = [](float n, float d) { return d != 0.f ? n / d : 0.f; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

Transform::Transform(const Transform& other)
    : Component(other), localPos(other.localPos), localEuler(other.localEuler), localScl(other.localScl) {}

// Descendants are raised too, because their stored world placement was built from this one.
void Transform::Touch() {
    ++changeVersion;
    for (Transform* c : children) c->Touch();
}

void Transform::SetLocalPosition(Vector3 p) {
    localPos = p;
    Touch();
}

void Transform::SetLocalEulerAngles(Vector3 e) {
    localEuler = e;
    Touch();
}

void Transform::SetLocalScale(Vector3 s) {
    localScl = s;
    Touch();
}

// Needs a parent; the world getters answer for a root from its local fields. placementVersion
// starts at 0 and changeVersion at 1, so the first call computes.
const Transform::WorldPlacement& Transform::Placement() const {
    if (placementVersion != changeVersion) {
        Vector3 parentScale = parentT->lossyScale();
        float parentTurn = parentT->eulerAngles().z;
        // Scale, turn, then shift: a parent at (10, 0) turned 90 degrees with scale 2 puts local
        // (2, 0) at (10, 4).
        placement.position = parentT->position() + RotateZ(Mul(parentScale, localPos), parentTurn);
        placement.eulerAngles = {localEuler.x, localEuler.y, Mathf::WrapAngle(parentTurn + localEuler.z)};
        placement.scale = Mul(parentScale, localScl);
        placementVersion = changeVersion;
    }
    return placement;
}

Vector3 Transform::position() const { return parentT ? Placement().position : localPos; }

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parentT ? parentT->InverseTransformPoint(p) : p); }

Vector3 Transform::eulerAngles() const { return parentT ? Placement().eulerAngles : localEuler; }

void Transform::SetEulerAngles(Vector3 e) {
    if (!parentT) {
        SetLocalEulerAngles(e);
        return;
    }
    SetLocalEulerAngles({e.x, e.y, Mathf::WrapAngle(e.z - parentT->eulerAngles().z)});
}

void Transform::SetRotationZ(float degrees) {
    Vector3 e = eulerAngles();
    e.z = degrees;
    SetEulerAngles(e);
}

Vector3 Transform::lossyScale() const { return parentT ? Placement().scale : localScl; }

Vector3 Transform::up() const { return RotateZ({0, 1, 0}, eulerAngles().z); }

Vector3 Transform::right() const { return RotateZ({1, 0, 0}, eulerAngles().z); }

void Transform::Rotate(Vector3 eulerDelta) { SetLocalEulerAngles(localEuler + eulerDelta); }

Vector3 Transform::TransformPoint(Vector3 local) const {
    return position() + RotateZ(Mul(lossyScale(), local), eulerAngles().z);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint in reverse order: shift back, turn back, then divide by the scale.
    return Div(RotateZ(world - position(), -eulerAngles().z), lossyScale());
}

Vector3 Transform::TransformDirection(Vector3 local) const { return RotateZ(local, eulerAngles().z); }

void Transform::DetachFromParent() {
    if (!parentT) return;
    auto& siblings = parentT->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parentT = nullptr;
    Touch();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentT || newParent == this) return;
    // A parent from the own subtree would close a loop, and root and Touch would never end.
    if (newParent && newParent->IsChildOf(this)) return;
    // Read before the parent changes, since these values are computed through it.
    Vector3 worldPos = position();
    Vector3 worldEuler = eulerAngles();
    Vector3 worldScale = lossyScale();
    DetachFromParent();
    parentT = newParent;
    if (newParent) newParent->children.push_back(this);
    if (worldPositionStays) {
        localScl = newParent ? Div(worldScale, newParent->lossyScale()) : worldScale;
        SetEulerAngles(worldEuler);
        SetPosition(worldPos);
    }
    // With worldPositionStays false, a former root gets here without a Touch, though its placement
    // now follows the new parent.
    Touch();
    gameObject()->UpdateActiveInTree();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parentT) t = t->parentT;
    return t;
}

int Transform::GetSiblingIndex() const {
    if (!parentT) return 0;
    auto& s = parentT->children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parentT) return;
    auto& s = parentT->children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so size() is the end: of three siblings two remain, and 1 << 30
    // becomes 2.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : children)
        if (c->gameObject()->name == childName) return c;
    return nullptr;
}

// True for the transform itself as well.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parentT)
        if (t == other) return true;
    return false;
}
