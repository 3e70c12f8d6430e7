/*
 * Destroys the whole game object; the leading :: keeps the call from resolving to this method.
 */
#include "game/tanks/base_destroyable.hpp"

#include "engine/core/game_object.hpp"

void BaseDestroyable::Destroy() { ::Destroy(gameObject()); }
