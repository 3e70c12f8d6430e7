/*
 * Ties the game's content to the engine by running each area's registration in turn: art, sounds,
 * layers, templates, then scenes. Scenes are registered as build functions that look up templates
 * by path when they run, so a new template or scene needs its call here.
 */
#include "content/content.hpp"

#include "content/art/game_art.hpp"
#include "content/audio/game_sound_bank.hpp"
#include "content/scenes/arena_scene.hpp"
#include "content/scenes/game_menu_scene.hpp"
#include "content/scenes/hand_built_levels.hpp"
#include "content/scenes/level_picker_scene.hpp"
#include "content/scenes/start_up_scene.hpp"
#include "content/scenes/tutorial_scene.hpp"
#include "content/templates/arena_templates.hpp"
#include "content/templates/crate_templates.hpp"
#include "content/templates/game_layers.hpp"
#include "content/templates/laser_templates.hpp"
#include "content/templates/pickup_templates.hpp"
#include "content/templates/tank_templates.hpp"
#include "game/audio/sound_manager.hpp"

void RegisterContent() {
    GameArt::RegisterAll();
    // Stores the function without calling it, so registering makes no sounds yet.
    SoundManager::InstallSounds = GameSoundBank::EnsureInstalled;
    GameLayers::Register();
    RegisterTankTemplates();
    RegisterArenaTemplates();
    RegisterCrateTemplates();
    RegisterPickupTemplates();
    RegisterLaserTemplates();
    RegisterArenaScene();
    RegisterHandBuiltLevels();
    RegisterStartUpScene();
    RegisterGameMenuScene();
    RegisterLevelPickerScene();
    RegisterTutorialScene();
}
