#include "content/content.hpp"

#include "content/art/game_art.hpp"
#include "content/templates/game_layers.hpp"
#include "content/scenes/arena_scene.hpp"
#include "content/templates/arena_templates.hpp"
#include "content/templates/crate_templates.hpp"
#include "content/templates/laser_templates.hpp"
#include "content/templates/pickup_templates.hpp"
#include "content/templates/tank_templates.hpp"

void RegisterContent() {
    GameArt::RegisterAll();
    GameLayers::Register();
    RegisterTankTemplates();
    RegisterArenaTemplates();
    RegisterCrateTemplates();
    RegisterPickupTemplates();
    RegisterLaserTemplates();
    RegisterArenaScene();
}
