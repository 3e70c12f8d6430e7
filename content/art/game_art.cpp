/*
 * Runs each art group's registration in turn; it has to happen before code asks the library for
 * one of these sprites by name.
 */
#include "content/art/game_art.hpp"

#include "content/art/arena_art.hpp"
#include "content/art/effect_art.hpp"
#include "content/art/fight_cue_art.hpp"
#include "content/art/icon_art.hpp"
#include "content/art/menu_art.hpp"
#include "content/art/tank_art.hpp"
#include "content/art/ui_art.hpp"

void GameArt::RegisterAll() {
    TankArt::Register();
    ArenaArt::Register();
    EffectArt::Register();
    FightCueArt::Register();
    UiArt::Register();
    IconArt::Register();
    MenuArt::Register();
}
