/*
 * Keeps three key-to-text maps: defaults, the last fetch and the active values. Fetched values
 * stay invisible to GetValue until ActivateAsync copies them over, and GetValue falls back from
 * active to defaults to an empty string.
 */
#include "services/local_remote_config.hpp"

#include "services/data_file.hpp"
#include "services/service_events.hpp"

void LocalRemoteConfig::SetDefaultsAsync(const std::vector<std::pair<std::string, std::string>>& values,
                                         std::function<void()> done) {
    for (const auto& [key, value] : values) defaults[key] = value;
    ServiceEvents::Post(std::move(done));
}

void LocalRemoteConfig::FetchAsync(double, std::function<void()> done) {
    DataFile file = DataFile::Read("remote_config.json");
    status = file.state == DataFileState::Read ? LastFetchStatus::Success : LastFetchStatus::Failure;
    fetched.clear();
    // Text is taken without its quotes; other values are dumped as JSON, so the number 45 becomes
    // the text 45.
    for (const auto& [key, value] : file.content.items())
        fetched[key] = value.is_string() ? value.get<std::string>() : value.dump();
    ServiceEvents::Post(std::move(done));
}

void LocalRemoteConfig::ActivateAsync(std::function<void()> done) {
    active = fetched;
    ServiceEvents::Post(std::move(done));
}

std::string LocalRemoteConfig::GetValue(const std::string& key) const {
    if (auto it = active.find(key); it != active.end()) return it->second;
    if (auto it = defaults.find(key); it != defaults.end()) return it->second;
    return {};
}
