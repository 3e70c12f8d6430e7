/*
 * Moves a parentless object under the one named ParentName when it wakes in the editor; without a
 * match it stays put.
 */
#include "game/frontend/find_parent.hpp"

#include "engine/core/application.hpp"

void FindParent::Awake() {
    if constexpr (!Application::isEditor) return;
    if (alreadyPlaced || transform()->parent()) return;
    if (GameObject* parent = GameObject::Find(ParentName)) {
        transform()->SetParent(parent->transform());
        alreadyPlaced = true;
    }
}
