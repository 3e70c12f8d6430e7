/*
 * Copies each layer number and name from the game's table into LayerMask.
 */
#include "content/templates/game_layers.hpp"

#include "engine/physics/layer_mask.hpp"
#include "game/core/layers.hpp"

void GameLayers::Register() {
    for (const Layers::Named& named : Layers::Names) LayerMask::SetLayerName(named.layer, named.name);
}
