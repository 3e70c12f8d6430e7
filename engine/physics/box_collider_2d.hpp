#pragma once
// A box collider: `size` in the object's local units (default 1 × 1), centred on the offset.
#include "engine/physics/collider_2d.hpp"

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return sizeValue; }
    void SetSize(Vector2 value);

protected:
    Vector2 ScaledHalfSize(Vector2 absScale) const override;
    Vector2 WorldExtents(Vector2 half, float angle) const override;
    void BuildShape(const ShapePlacement& placement, ShapeBuffer& out) const override;
    Vector2 ClosestPointLocal(Vector2 local, Vector2 half) const override;

private:
    Vector2 sizeValue{1, 1};
};
