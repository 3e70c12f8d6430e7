/*
 * Works out the data and resource folders afresh on each call: the override if one is set,
 * otherwise the default. The overrides are file-level variables, so a setter changes what later
 * calls return but not paths already handed out.
 */
#include "engine/core/app_paths.hpp"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/debug.hpp"

namespace {
std::filesystem::path dataOverride;
std::filesystem::path resourceOverride;
bool creationFailureReported = false;

std::filesystem::path DefaultDataFolder() {
    // Relative XDG values are invalid by the XDG rules and are ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset, so the search moves on to HOME and last to
    // the working directory.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "tank-battle";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "tank-battle";
    return std::filesystem::current_path() / "tank-battle-data";
}
}  // namespace

std::filesystem::path AppPaths::DataFolder() {
    std::filesystem::path folder = dataOverride.empty() ? DefaultDataFolder() : dataOverride;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // SetDataFolder clears this flag, so a newly chosen folder that fails is logged again. The
    // path is returned even after a failure.
    if (ec && !creationFailureReported) {
        creationFailureReported = true;
        Debug::LogError("Cannot create the data folder " + folder.string() + ": " + ec.message());
    }
    return folder;
}

void AppPaths::SetDataFolder(const std::filesystem::path& folder) {
    dataOverride = folder;
    creationFailureReported = false;
}

std::filesystem::path AppPaths::ResourceFolder() {
    return resourceOverride.empty() ? std::filesystem::path(TB_DATA_DIR) : resourceOverride;
}

void AppPaths::SetResourceFolder(const std::filesystem::path& folder) { resourceOverride = folder; }
