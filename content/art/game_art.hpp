#pragma once
// Registers every sprite of the game with the SpriteLibrary (painted on first use), so that
// SpriteLibrary::Get("tank_player1_body") and the like work. The names are listed in tank_art.hpp,
// arena_art.hpp, effect_art.hpp, ui_art.hpp and icon_art.hpp.
class GameArt {
public:
    // Safe to call more than once.
    static void RegisterAll();
};
