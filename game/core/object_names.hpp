#pragma once
// Names of the scene objects that code looks up by name, each written once here.
struct ObjectNames {
    // Holds the level builder in the arena scene.
    static constexpr const char* LevelDeserialize = "Level Deserialize";
    // Holds the match controller in the level scenes.
    static constexpr const char* GameController = "GameController";
    // The arena base's child with the navigation-mesh builder.
    static constexpr const char* Navmesh = "Navmesh";
    // The arena base's child with the floor sprite.
    static constexpr const char* Floor = "Floor";
    // The arena base's child that holds the outer walls.
    static constexpr const char* Border = "Border";
    // The player's tank.
    static constexpr const char* Cannon = "Cannon";
    // Groups the enemy tanks of a level scene.
    static constexpr const char* Enemies = "Enemies";
    static constexpr const char* MainCamera = "Main Camera";
};
