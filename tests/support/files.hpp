#pragma once
// File helpers the tests share: a fresh folder under /tmp, the game's data folder in one, and a whole
// file's text.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/app_paths.hpp"
#include "engine/core/text_resources.hpp"

namespace test_files {
// A new empty folder named /tmp/<prefix>-XXXXXX; the caller removes it.
inline std::filesystem::path MakeTempFolder(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    return mkdtemp(pattern.data());
}

// A new empty folder as MakeTempFolder makes it, which the game then saves into (its data folder).
inline std::filesystem::path UseTempDataFolder(const std::string& prefix) {
    std::filesystem::path folder = MakeTempFolder(prefix);
    AppPaths::SetDataFolder(folder);
    return folder;
}

// Gives the data folder back to the game's default and removes `folder`.
inline void ReleaseDataFolder(const std::filesystem::path& folder) {
    AppPaths::SetDataFolder({});
    std::filesystem::remove_all(folder);
}

// The file's text, or "" when it cannot be read.
inline std::string ReadAll(const std::filesystem::path& p) { return TextResources::ReadFile(p).value_or(""); }
}  // namespace test_files
