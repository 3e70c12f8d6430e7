/*
 * Copies a live transform into three optional vectors, compares such copies, and writes them back
 * to an object. Capture and write-back use the same spaces, so a captured placement can be applied
 * again without conversion.
 */
#include "game/core/my_transform.hpp"

#include "engine/core/game_object.hpp"

namespace {
// When a is present, b may still be empty, and the optional overload of Equals then gives false.
bool SameVector(const std::optional<MyVector3>& a, const std::optional<MyVector3>& b) { return a ? a->Equals(b) : !b; }
}  // namespace

MyTransform::MyTransform(std::optional<MyVector3> position, std::optional<MyVector3> rotation,
                         std::optional<MyVector3> scale)
    : position(position), rotation(rotation), scale(scale) {}

MyTransform::MyTransform(const Transform* transform) {
    // The vectors stay empty here, so applying this placement later through setOtherTransform
    // changes nothing on the object.
    if (!transform) return;
    position = MyVector3::GetVector3(transform->position());
    rotation = MyVector3::GetVector3(transform->eulerAngles());
    scale = MyVector3::GetVector3(transform->localScale());
}

bool MyTransform::Equals(const MyTransform& other) const {
    return SameVector(position, other.position) && SameVector(rotation, other.rotation) &&
           SameVector(scale, other.scale);
}

bool MyTransform::Equals(const std::optional<MyTransform>& other) const { return other && Equals(*other); }

Transform* MyTransform::setOtherTransform(GameObject* object) const {
    if (!object) return nullptr;
    Transform* t = object->transform();
    if (position) t->SetPosition(position->toVector3());
    if (rotation) t->SetEulerAngles(rotation->toVector3());
    if (scale) t->SetLocalScale(scale->toVector3());
    return t;
}
