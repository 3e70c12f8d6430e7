#pragma once
// Position, rotation (Euler degrees; only z matters in play) and scale, with a parent/child
// hierarchy. World values are computed from the parents on request and kept until this transform
// or a parent changes.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

class Transform final : public Component {
public:
    Transform() = default;
    // Copies the local placement only; the hierarchy is rebuilt by the tree copy.
    Transform(const Transform& other);

    Vector3 localPosition() const { return localPos; }
    void SetLocalPosition(Vector3 p);
    Vector3 localEulerAngles() const { return localEuler; }
    void SetLocalEulerAngles(Vector3 e);
    Vector3 localScale() const { return localScl; }
    void SetLocalScale(Vector3 s);

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 e);
    // World rotation around z in degrees.
    float rotationZ() const { return eulerAngles().z; }
    void SetRotationZ(float degrees);
    Vector3 lossyScale() const;

    Vector3 up() const;
    Vector3 right() const;
    void Rotate(Vector3 eulerDelta);
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;

    Transform* parent() const { return parentT; }
    // Re-parents; with worldPositionStays the world placement is kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const { return children.at(static_cast<size_t>(index)); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Direct child by name.
    Transform* Find(std::string_view childName) const;
    bool IsChildOf(const Transform* other) const;

    // Increases whenever this transform's world placement may have changed (its own or a parent's).
    uint64_t version() const { return changeVersion; }

private:
    friend class GameObject;
    friend class Engine;
    friend GameObject* CloneTree(const GameObject&, Transform*, bool);
    void Touch();
    void DetachFromParent();

    struct WorldPlacement {
        Vector3 position;
        Vector3 eulerAngles;
        Vector3 scale;
    };
    // The world placement of a transform with a parent, computed once per version.
    const WorldPlacement& Placement() const;

    Vector3 localPos;
    Vector3 localEuler;
    Vector3 localScl{1, 1, 1};
    Transform* parentT = nullptr;
    std::vector<Transform*> children;
    uint64_t changeVersion = 1;
    mutable WorldPlacement placement;
    mutable uint64_t placementVersion = 0;
};
