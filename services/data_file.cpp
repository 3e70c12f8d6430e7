#include "services/data_file.hpp"

#include <fstream>
#include <sstream>

#include "engine/core/app_paths.hpp"
#include "engine/core/debug.hpp"

DataFile DataFile::Read(const std::string& fileName) {
    const std::filesystem::path path = AppPaths::DataFolder() / fileName;
    std::ifstream in(path);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json content = nlohmann::json::parse(text.str(), nullptr, false);
    if (content.is_discarded() || !content.is_object()) {
        Debug::LogWarning("The service file " + path.string() + " is not a JSON object; it is ignored");
        return {DataFileState::Unreadable, {}};
    }
    return {DataFileState::Read, std::move(content)};
}
