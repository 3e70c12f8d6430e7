#pragma once
// Names of the scenes, each written once here.
#include <string>

struct SceneNames {
    // The first scene of a run that does not start on a level: the start-up screen.
    static constexpr const char* StartUp = "AppOpen";
    // The generic arena scene that data levels are built into.
    static constexpr const char* Arena = "test";
    static constexpr const char* Tutorial = "Tutorial";
    static constexpr const char* GameMenu = "GameMenu";
    static constexpr const char* LevelPicker = "Level Picker";
    // The hand-built scene of a level: "Lv " and the level number.
    static std::string HandBuiltLevel(int level) { return "Lv " + std::to_string(level); }
};
