#include "fuzz/settings_file_target.hpp"

#include <filesystem>
#include <fstream>

#include "engine/core/debug.hpp"
#include "engine/core/player_prefs.hpp"
#include "engine/core/text_resources.hpp"
#include "fuzz/scratch_folder.hpp"

namespace fs = std::filesystem;

namespace {
// A key the game never uses: changing it forces a save without touching the file's own values.
constexpr const char* kProbe = "fuzz probe";

std::string Saved(int probe) {
    PlayerPrefs::SetInt(kProbe, probe);
    if (!PlayerPrefs::Save()) return "";
    return TextResources::ReadFile(PlayerPrefs::FilePath()).value_or("");
}

// Reads the folder's settings file again, as the next start of the game would.
void Reload(const fs::path& folder) {
    PlayerPrefs::Load(folder / "elsewhere");
    PlayerPrefs::Load(folder);
}
}  // namespace

std::string FuzzSettingsFile(std::string_view input) {
    static const ScratchFolder scratch("settings");
    scratch.Empty();
    const fs::path& folder = scratch.Path();
    std::ofstream(folder / "settings.json", std::ios::binary).write(input.data(), static_cast<long>(input.size()));
    LogCapture log;
    PlayerPrefs::Load(folder);
    const bool setAside = fs::exists(folder / "settings.json.corrupt");
    if (setAside && TextResources::ReadFile(folder / "settings.json.corrupt") != std::string(input))
        return "the file set aside is not the file that was found";

    const std::string first = Saved(1);
    if (first.empty()) return "the settings could not be saved in a writable folder";
    log.Clear();
    Reload(folder);
    if (log.CountLevel(LogLevel::Warning) + log.CountLevel(LogLevel::Error) > 0)
        return "the file the game saved does not read back: " + log.Entries().front().text;
    if (PlayerPrefs::GetInt(kProbe) != 1) return "a saved value did not read back";
    // Through another write and back: every value the file held survives reading and writing.
    Saved(2);
    Reload(folder);
    if (Saved(1) != first) return "the values change on their way through the file";
    PlayerPrefs::Load(folder / "elsewhere");
    return "";
}
