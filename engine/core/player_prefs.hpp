#pragma once
// Stored settings: typed values (int, float, text) by key, kept in "settings.json" in the data
// folder. Loaded on first use; Save writes atomically, so a crash never leaves a half-written file.
// A file that was read and is not a settings file is renamed aside (one warning in the log) and play
// goes on with defaults. A file that cannot be read at all (permissions, an I/O error, not a regular
// file, over 1 MiB) is left as it is: play goes on with defaults and Save never writes over it.
// A float that is not finite is neither read nor stored: it has no JSON form.
#include <filesystem>
#include <string>

class PlayerPrefs {
public:
    // A value stored under another type reads as the default, as a missing key does.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the file when something changed since the last write; false (and an error in the
    // log) when it could not be written or must not be (see above): the changes stay pending.
    static bool Save();
    // Switches to the settings of `folder` (writing pending changes of the previous folder first).
    static void Load(const std::filesystem::path& folder);
    // Called once on exit: saves pending changes.
    static void Shutdown();
    // The file in use (loading it first if needed).
    static std::filesystem::path FilePath();
};
