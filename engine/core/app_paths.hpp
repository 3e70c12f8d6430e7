#pragma once
// Where the game keeps its files: the per-user data folder (settings, logs, service files) and the
// folder of built-in text resources (the level file).
#include <filesystem>

class AppPaths {
public:
    // $XDG_DATA_HOME/tank-battle, else ~/.local/share/tank-battle, unless overridden; created on
    // each request if missing (a folder that cannot be created is reported in the log once).
    static std::filesystem::path DataFolder();
    // Overrides the data folder (--data-dir); an empty path restores the default.
    static void SetDataFolder(const std::filesystem::path& folder);
    // The built-in resources (the source tree's data/ unless overridden).
    static std::filesystem::path ResourceFolder();
    // Overrides the resource folder; an empty path restores the default.
    static void SetResourceFolder(const std::filesystem::path& folder);
};
