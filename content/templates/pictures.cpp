/*
 * Builds each picture as a separate child object, so its scale and offset apply to the drawing
 * alone and leave the parent's own transform untouched.
 */
#include "content/templates/pictures.hpp"

#include "engine/core/core.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"

SpriteRenderer* Pictures::Add(GameObject* parent, const std::string& sprite, int order, Vector3 scale,
                              Vector3 localPosition) {
    SpriteRenderer* picture = AddNamed(parent->transform(), "Sprite", sprite, order, scale);
    // AddNamed sets only the scale, so the offset goes on afterwards, through the returned
    // renderer's transform.
    picture->transform()->SetLocalPosition(localPosition);
    return picture;
}

SpriteRenderer* Pictures::AddNamed(Transform* parent, const std::string& name, const std::string& sprite, int order,
                                   Vector3 scale) {
    GameObject* picture = GameObject::Create(name, parent);
    picture->transform()->SetLocalScale(scale);
    return picture->AddComponent<SpriteRenderer>(SpriteLibrary::Get(sprite), order);
}
