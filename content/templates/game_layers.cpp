#include "content/templates/game_layers.hpp"

#include "engine/physics/layer_mask.hpp"

void GameLayers::Register() { LayerMask::SetLayerName(Wall, "Wall"); }
