#pragma once
// The remote configuration a test drives by hand: it holds the defaults it is given, the values a
// test puts in `remote`, and answers each step only when the test says so.
#include <map>
#include <string>

#include "services/i_remote_config.hpp"
#include "services/service_events.hpp"

class TestRemoteConfig : public IRemoteConfig {
public:
    std::map<std::string, std::string> defaults, remote, active;
    LastFetchStatus status = LastFetchStatus::Pending;
    double lastCacheExpiry = -1;
    int fetches = 0, activations = 0;

    void SetDefaultsAsync(const std::vector<std::pair<std::string, std::string>>& values,
                          std::function<void()> done) override {
        for (const auto& [k, v] : values) defaults[k] = v;
        ServiceEvents::Post(std::move(done));
    }
    void FetchAsync(double cacheExpirySeconds, std::function<void()> done) override {
        ++fetches;
        lastCacheExpiry = cacheExpirySeconds;
        pendingFetch = std::move(done);
    }
    LastFetchStatus GetLastFetchStatus() const override { return status; }
    void ActivateAsync(std::function<void()> done) override {
        ++activations;
        active = remote;
        ServiceEvents::Post(std::move(done));
    }
    std::string GetValue(const std::string& key) const override {
        if (auto it = active.find(key); it != active.end()) return it->second;
        if (auto it = defaults.find(key); it != defaults.end()) return it->second;
        return {};
    }
    // Ends the pending fetch with `result`, answering at the next frame.
    void FinishFetch(LastFetchStatus result) {
        status = result;
        ServiceEvents::Post(std::move(pendingFetch));
    }

private:
    std::function<void()> pendingFetch;
};
