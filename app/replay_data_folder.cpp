#include "app/replay_data_folder.hpp"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/text_resources.hpp"

namespace {
// The settings and the service stand-ins' settings; logs and queues the run writes are left out.
constexpr const char* kSteeringFiles[] = {"settings.json", "services.json", "remote_config.json", "ads.json"};
// Settings files are small; a larger one is not recorded (the game itself reads up to 1 MiB).
constexpr std::size_t kFileLimit = std::size_t{1} << 20;

// A replay is a file to hand on with a bug report, so the ad network's key stays out of it. Play only
// tells a set key from none: a set key is written as a stand-in, and an ads.json that does not read
// (whose key is not in force either) as a stand-in that does not read.
std::string WithoutSecrets(const std::string& name, std::string text) {
    if (name != "ads.json") return text;
    nlohmann::json ads = nlohmann::json::parse(text, nullptr, false);
    if (!ads.is_object()) return ads.is_discarded() ? "not JSON (left out of the recording)" : text;
    if (auto key = ads.find("sdk_key"); key != ads.end() && key->is_string() && !key->get<std::string>().empty())
        *key = "set (left out of the recording)";
    return ads.dump(2);
}
}  // namespace

std::map<std::string, std::string> ReplayDataFolder::FilesOf(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const char* name : kSteeringFiles)
        if (std::optional<std::string> text = TextResources::ReadFile(folder / name, nullptr, kFileLimit))
            files[name] = WithoutSecrets(name, std::move(*text));
    return files;
}

ReplayDataFolder::~ReplayDataFolder() {
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

bool ReplayDataFolder::Create(const std::map<std::string, std::string>& files, std::string* error) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "tank-battle-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        if (error)
            *error = "cannot make a data folder for the replay in " + base.string() + ": " + std::strerror(errno);
        return false;
    }
    folder = pattern;
    for (const auto& [name, text] : files)
        if (!TextResources::WriteFileAtomically(folder / name, text, error)) return false;
    return true;
}
