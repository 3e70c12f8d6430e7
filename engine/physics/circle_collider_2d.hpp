#pragma once
// A circle collider: `radius` in the object's local units (default 0.5), scaled by the larger of
// the object's x and y scale, centred on the offset.
#include "engine/physics/collider_2d.hpp"

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radiusValue; }
    void SetRadius(float value);

protected:
    Vector2 ScaledHalfSize(Vector2 absScale) const override;
    Vector2 WorldExtents(Vector2 half, float angle) const override;
    void BuildShape(const ShapePlacement& placement, ShapeBuffer& out) const override;
    Vector2 ClosestPointLocal(Vector2 local, Vector2 half) const override;

private:
    float radiusValue = 0.5f;
};
