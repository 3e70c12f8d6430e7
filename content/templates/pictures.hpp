#pragma once
// The child objects that carry a template's pictures.
#include <string>

#include "engine/core/math.hpp"

class GameObject;
class SpriteRenderer;
class Transform;

class Pictures {
public:
    // Tank art (bodies, barrels, the muzzle flash) is drawn at 1.95 times its pictures: a tank is 0.78
    // units across.
    static constexpr Vector3 TankArtScale{1.95f, 1.95f, 1};

    // A child named "Sprite" of `parent` drawing `sprite` at `order`, scaled and placed in the parent.
    static SpriteRenderer* Add(GameObject* parent, const std::string& sprite, int order, Vector3 scale = Vector3::one(),
                               Vector3 localPosition = {});
    // A child of `parent` named `name`, drawing `sprite` at `order`.
    static SpriteRenderer* AddNamed(Transform* parent, const std::string& name, const std::string& sprite, int order,
                                    Vector3 scale = Vector3::one());
};
