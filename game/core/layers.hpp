#pragma once
// The object layers, by number and by the name the physics layer table shows, each written once
// here. The content names them in the running engine and sets which of them meet.
struct Layers {
    // The engine's own layer that ray casts pass through.
    static constexpr int IgnoreRaycast = 2;
    // Walls and crates: the navigation mesh is cut by this layer and bullets treat it as solid.
    static constexpr int Wall = 8;
    static constexpr int Player = 9;
    static constexpr int PlayerBullet = 10;
    static constexpr int EnemyBullet = 11;
    // Enemy tanks: the player's aim rays see this layer and enemy bullets pass through it.
    static constexpr int Enemy = 12;
    // The shield bubble: laser beams stop at it; it touches nothing, and tanks that aim along rays
    // leave it out of their masks so a shield does not hide its tank.
    static constexpr int Shield = 13;

    struct Named {
        int layer;
        const char* name;
    };
    // The game's layers with their names.
    static constexpr Named Names[] = {
        {Wall, "Wall"},   {Player, "Player"}, {PlayerBullet, "Player Bullet"}, {EnemyBullet, "Enemy Bullet"},
        {Enemy, "Enemy"}, {Shield, "Shield"}};

    static constexpr unsigned Bit(int layer) { return 1u << layer; }
};
