#include "engine/core/player_prefs.hpp"

#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/app_paths.hpp"
#include "engine/core/debug.hpp"
#include "engine/core/text_resources.hpp"

namespace {
using Value = std::variant<int, float, std::string>;

// A settings file is a few KiB; anything far larger is not one the game wrote.
constexpr std::size_t kSettingsFileLimit = std::size_t{1} << 20;

struct Store {
    bool loaded = false;
    bool dirty = false;
    // The file is there but could not be read: it is never saved over.
    bool fileUnreadable = false;
    bool unsavedReported = false;
    std::filesystem::path file;
    std::map<std::string, Value> values;
};

Store& S() {
    static Store store;
    return store;
}

// The file groups values by type so that each key keeps the type it was stored with.
constexpr const char* kIntSection = "int";
constexpr const char* kFloatSection = "float";
constexpr const char* kStringSection = "string";

bool FitsInt(const nlohmann::json& v) {
    if (v.is_number_unsigned()) return v.get<unsigned long long>() <= std::numeric_limits<int>::max();
    if (!v.is_number_integer()) return false;
    long long n = v.get<long long>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

// Values the file holds that cannot be used, each with why; their keys read as defaults.
using Refused = std::vector<std::string>;

std::map<std::string, Value> Parse(const std::string& text, Refused& refused) {
    nlohmann::json doc = nlohmann::json::parse(text);
    if (!doc.is_object()) throw std::runtime_error("the file is not a JSON object");
    std::map<std::string, Value> values;
    for (const auto& [section, entries] : doc.items()) {
        if (section != kIntSection && section != kFloatSection && section != kStringSection)
            throw std::runtime_error("unknown section \"" + section + "\"");
        if (!entries.is_object()) throw std::runtime_error("section \"" + section + "\" is not an object");
        for (const auto& [key, v] : entries.items()) {
            if (section == kIntSection) {
                if (!FitsInt(v)) throw std::runtime_error("\"" + key + "\" is not a whole number");
                values[key] = v.get<int>();
            } else if (section == kFloatSection) {
                if (!v.is_number()) throw std::runtime_error("\"" + key + "\" is not a number");
                float f = static_cast<float>(v.get<double>());
                if (std::isfinite(f)) values[key] = f;
                else refused.push_back("\"" + key + "\": " + v.dump() + " is beyond the range of a float");
            } else {
                if (!v.is_string()) throw std::runtime_error("\"" + key + "\" is not a text");
                values[key] = v.get<std::string>();
            }
        }
    }
    return values;
}

std::string Serialize(const std::map<std::string, Value>& values) {
    nlohmann::json doc = {{kIntSection, nlohmann::json::object()},
                          {kFloatSection, nlohmann::json::object()},
                          {kStringSection, nlohmann::json::object()}};
    for (const auto& [key, v] : values) {
        if (auto* i = std::get_if<int>(&v)) doc[kIntSection][key] = *i;
        // Stored as the float's exact double value, so reading it back gives the same float.
        else if (auto* f = std::get_if<float>(&v)) doc[kFloatSection][key] = static_cast<double>(*f);
        else doc[kStringSection][key] = std::get<std::string>(v);
    }
    // Text values the game stores are UTF-8; should one not be, it is written mended rather than
    // leaving a file that cannot be read back.
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// The first of "<file>.corrupt", "<file>.corrupt.1", ... that does not exist yet, so an earlier
// set-aside file is never overwritten.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".corrupt";
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
        aside = file;
        aside += ".corrupt." + std::to_string(n);
    }
    return aside;
}

// Only for a file that was read and is not a settings file: it is kept under another name.
void SetAside(const std::filesystem::path& file, const std::string& reason) {
    std::filesystem::path aside = AsideName(file);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec)
        Debug::LogWarning("Stored settings " + file.string() + " could not be read (" + reason + ") nor moved aside (" +
                          ec.message() + "); playing on with defaults");
    else
        Debug::LogWarning("Stored settings " + file.string() + " could not be read (" + reason + "); moved to " +
                          aside.string() + ", playing on with defaults");
}

// Fills `store` from its file: missing gives defaults; a file that cannot be read is left alone;
// one that was read and does not parse is set aside.
void ReadInto(Store& store) {
    for (const std::filesystem::path& stale : TextResources::RemoveStaleTemporaries(store.file))
        Debug::Log("Removed " + stale.string() + ", left by a save that was cut off");
    std::error_code ec;
    std::filesystem::file_status status = std::filesystem::status(store.file, ec);
    if (status.type() == std::filesystem::file_type::not_found) return;
    std::string error = ec ? "cannot look at " + store.file.string() + ": " + ec.message() : "";
    std::optional<std::string> text;
    if (!ec) text = TextResources::ReadFile(store.file, &error, kSettingsFileLimit);
    if (!text) {
        store.fileUnreadable = true;
        Debug::LogError("Stored settings " + store.file.string() + " could not be read (" + error +
                        "); left as it is, playing on with defaults and not saving over it");
        return;
    }
    try {
        Refused refused;
        store.values = Parse(*text, refused);
        for (const std::string& why : refused)
            Debug::LogWarning("Stored settings " + store.file.string() + ": " + why + "; it reads as its default");
    } catch (const std::exception& e) {
        SetAside(store.file, e.what());
    }
}

void EnsureLoaded() {
    if (!S().loaded) PlayerPrefs::Load(AppPaths::DataFolder());
}

template <class T>
T Get(const std::string& key, T defaultValue) {
    EnsureLoaded();
    auto it = S().values.find(key);
    if (it == S().values.end()) return defaultValue;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : defaultValue;
}

void Set(const std::string& key, Value value) {
    EnsureLoaded();
    auto it = S().values.find(key);
    if (it != S().values.end() && it->second == value) return;
    S().values[key] = std::move(value);
    S().dirty = true;
}
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // Such a value has no JSON form: the file would not read back.
    if (!std::isfinite(value)) {
        Debug::LogWarning("Stored setting \"" + key + "\" was not changed: " + std::to_string(value) +
                          " is not a finite number");
        return;
    }
    Set(key, value);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) {
    EnsureLoaded();
    return S().values.count(key) > 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    EnsureLoaded();
    if (S().values.erase(key)) S().dirty = true;
}

void PlayerPrefs::DeleteAll() {
    EnsureLoaded();
    if (!S().values.empty()) S().dirty = true;
    S().values.clear();
}

bool PlayerPrefs::Save() {
    EnsureLoaded();
    if (!S().dirty) return true;
    if (S().fileUnreadable) {
        if (!std::exchange(S().unsavedReported, true))
            Debug::LogError("Stored settings were not saved: " + S().file.string() +
                            " could not be read at start and is not saved over");
        return false;
    }
    std::string error;
    if (!TextResources::WriteFileAtomically(S().file, Serialize(S().values), &error)) {
        Debug::LogError("Stored settings could not be saved: " + error);
        return false;
    }
    S().dirty = false;
    return true;
}

void PlayerPrefs::Load(const std::filesystem::path& folder) {
    if (S().loaded && S().dirty) Save();
    Store fresh;
    fresh.loaded = true;
    fresh.file = folder / "settings.json";
    ReadInto(fresh);
    S() = std::move(fresh);
}

void PlayerPrefs::Shutdown() {
    if (S().loaded) Save();
}

std::filesystem::path PlayerPrefs::FilePath() {
    EnsureLoaded();
    return S().file;
}
