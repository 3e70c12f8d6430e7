#pragma once
// The remote-configuration stand-in: a fetch reads remote_config.json from the data folder, an
// object of keys to text values ({"inter_ad_capping_time": " 45 "}); values are kept as text so
// that the game's own conversions run. A missing file is a failed fetch, an unreadable one a failed
// fetch and a warning. Answers arrive at the next frame.
#include <map>

#include "services/i_remote_config.hpp"

class LocalRemoteConfig : public IRemoteConfig {
public:
    void SetDefaultsAsync(const std::vector<std::pair<std::string, std::string>>& defaults,
                          std::function<void()> done) override;
    void FetchAsync(double cacheExpirySeconds, std::function<void()> done) override;
    LastFetchStatus GetLastFetchStatus() const override { return status; }
    void ActivateAsync(std::function<void()> done) override;
    std::string GetValue(const std::string& key) const override;

private:
    std::map<std::string, std::string> defaults, fetched, active;
    LastFetchStatus status = LastFetchStatus::Pending;
};
