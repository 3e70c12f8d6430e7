/*
 * Loads a settings file in steps: existence, size-limited read, parse, and a check that the top
 * level is an object. Each failure returns a state with empty content, so callers test the state
 * before using the content.
 */
#include "services/data_file.hpp"

#include <filesystem>
#include <system_error>

#include "engine/core/app_paths.hpp"
#include "engine/core/debug.hpp"
#include "engine/core/text_resources.hpp"

namespace {
// A service file holds a few settings; anything far larger is not one.
constexpr std::size_t kServiceFileLimit = std::size_t{1} << 20;
}  // namespace

DataFile DataFile::Read(const std::string& fileName) {
    const std::filesystem::path path = AppPaths::DataFolder() / fileName;
    std::error_code ec;
    // Only a definite "not found" counts as missing; other status errors go on to the read.
    if (std::filesystem::status(path, ec).type() == std::filesystem::file_type::not_found) return {};
    std::string error;
    std::optional<std::string> text = TextResources::ReadFile(path, &error, kServiceFileLimit);
    if (!text) {
        Debug::LogWarning("The service file " + path.string() + " could not be read (" + error + "); it is ignored");
        return {DataFileState::Unreadable, {}};
    }
    // The false argument makes a syntax error return a discarded value instead of throwing.
    nlohmann::json content = nlohmann::json::parse(*text, nullptr, false);
    if (content.is_discarded() || !content.is_object()) {
        Debug::LogWarning("The service file " + path.string() + " is not a JSON object; it is ignored");
        return {DataFileState::Unreadable, {}};
    }
    return {DataFileState::Read, std::move(content)};
}
