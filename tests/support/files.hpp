#pragma once
// File helpers the tests share: a fresh folder under /tmp, and a whole file's text.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/text_resources.hpp"

namespace test_files {
// A new empty folder named /tmp/<prefix>-XXXXXX; the caller removes it.
inline std::filesystem::path MakeTempFolder(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    return mkdtemp(pattern.data());
}

// The file's text, or "" when it cannot be read.
inline std::string ReadAll(const std::filesystem::path& p) { return TextResources::ReadFile(p).value_or(""); }
}  // namespace test_files
