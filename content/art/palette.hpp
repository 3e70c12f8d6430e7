/*
 * Gathers the colours the art painters draw with, so that a hue is changed in one place and
 * follows into the pictures that name it. The entries are static compile-time constants, so no
 * object of the struct is needed. The tank table takes a main, a dark and a light tone for its
 * kinds, while the painters name the neutral, gold and button colours directly.
 */
#pragma once
// The game's colours. Sides read at a glance: the player is green, plain enemies red, elites purple,
// the boss crimson with gold, minions orange; pickups each have their own hue; the arena is cool grey
// and wood so that every tank and pickup stands out from it.
#include "engine/core/math.hpp"

struct Palette {
    static constexpr Color Ink = Color::Hex(0x1A2327);
    // The only entry with a second argument. The painters hand it unchanged to their Shadow calls,
    // so a change here alters the shadows under tanks, buttons and panels together.
    static constexpr Color Shadow = Color::Hex(0x000000, 0.35f);
    static constexpr Color White = Color::Hex(0xFFFFFF);
    static constexpr Color Cream = Color::Hex(0xFFF4D6);
    static constexpr Color Gold = Color::Hex(0xF6C343);
    static constexpr Color GoldDark = Color::Hex(0xB9861C);
    // Fills the tank tracks; TrackLight is then painted over it as tread lines, which vanish if
    // the two come too close.
    static constexpr Color Track = Color::Hex(0x2C3236);
    static constexpr Color TrackLight = Color::Hex(0x4A5258);

    // The three tones of a side belong together: the hull gradient runs from Light through the
    // main tone to Dark, so a new side needs all three.
    static constexpr Color Player = Color::Hex(0x4CAF50);
    static constexpr Color PlayerDark = Color::Hex(0x2E7D32);
    static constexpr Color PlayerLight = Color::Hex(0x9BE07F);
    static constexpr Color Enemy = Color::Hex(0xE0483E);
    static constexpr Color EnemyDark = Color::Hex(0x9C2A24);
    static constexpr Color EnemyLight = Color::Hex(0xFF8A7A);
    static constexpr Color Elite = Color::Hex(0x8E5BD6);
    static constexpr Color EliteDark = Color::Hex(0x5B3396);
    static constexpr Color EliteLight = Color::Hex(0xC3A2F2);
    static constexpr Color Boss = Color::Hex(0xA3222B);
    static constexpr Color BossDark = Color::Hex(0x5E1117);
    static constexpr Color BossLight = Color::Hex(0xE0575F);
    static constexpr Color Minion = Color::Hex(0xF39C32);
    static constexpr Color MinionDark = Color::Hex(0xB36514);
    static constexpr Color MinionLight = Color::Hex(0xFFCB7D);

    static constexpr Color PlayerShot = Color::Hex(0xFFE45C);
    static constexpr Color EnemyShot = Color::Hex(0xFF5B3A);

    static constexpr Color Stone = Color::Hex(0x75838D);
    static constexpr Color StoneLight = Color::Hex(0x9AA8B1);
    static constexpr Color StoneDark = Color::Hex(0x4A565E);
    static constexpr Color Floor = Color::Hex(0x38505C);
    static constexpr Color FloorLine = Color::Hex(0x415C69);
    static constexpr Color Wood = Color::Hex(0xC48443);
    static constexpr Color WoodDark = Color::Hex(0x8A5626);
    static constexpr Color WoodLight = Color::Hex(0xE3AA66);

    static constexpr Color Boost = Color::Hex(0xFF8F1F);
    static constexpr Color Heal = Color::Hex(0x3CCB6C);
    static constexpr Color ShieldBlue = Color::Hex(0x3FA9F5);
    static constexpr Color Triple = Color::Hex(0xB05CE6);
    static constexpr Color Bounce = Color::Hex(0x22C7C7);
    static constexpr Color Bomb = Color::Hex(0x3A3F44);
    static constexpr Color Laser = Color::Hex(0xFF2E4D);
    static constexpr Color Alert = Color::Hex(0xFFC21A);

    static constexpr Color ButtonGreen = Color::Hex(0x43B649);
    static constexpr Color ButtonBlue = Color::Hex(0x3B8FE0);
    static constexpr Color ButtonOrange = Color::Hex(0xF59A23);
    // Same value as Enemy but a separate constant, so changing one leaves the other as it was.
    static constexpr Color ButtonRed = Color::Hex(0xE0483E);
    // UiArt compares with this value to leave out a round grey button; another button given the
    // same value would lose its round picture too.
    static constexpr Color ButtonGray = Color::Hex(0x7D8A93);
    static constexpr Color Panel = Color::Hex(0x22313A);
    static constexpr Color PanelEdge = Color::Hex(0x3E5664);
    static constexpr Color PanelLight = Color::Hex(0xF4F1E8);
};
