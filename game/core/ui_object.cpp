/*
 * Keeps the element's transform, or an empty reference for a null element.
 */
#include "game/core/ui_object.hpp"

#include "engine/core/game_object.hpp"

UIObject::UIObject(GameObject* element) : rtransform(element ? element->transform() : nullptr) {}
