#pragma once
// The data folder a replay plays on: a new folder under the system's temporary folder holding the
// recorded settings files, removed again when the replay ends, so a replayed win never unlocks
// levels in the player's own progress.
#include <filesystem>
#include <map>
#include <string>

class ReplayDataFolder {
public:
    // The files of a data folder a recording keeps: those that steer play, without the ad network's key.
    static std::map<std::string, std::string> FilesOf(const std::filesystem::path& folder);

    ReplayDataFolder() = default;
    ~ReplayDataFolder();
    ReplayDataFolder(const ReplayDataFolder&) = delete;
    ReplayDataFolder& operator=(const ReplayDataFolder&) = delete;

    // False, with `error`, when the folder or one of its files cannot be written.
    bool Create(const std::map<std::string, std::string>& files, std::string* error);
    const std::filesystem::path& Path() const { return folder; }

private:
    std::filesystem::path folder;
};
