#pragma once
// The remote-configuration service: defaults, a fetch, activation of what was fetched, and each
// key's current value as text. Every answer runs on the main thread.
#include <functional>
#include <string>
#include <utility>
#include <vector>

enum class LastFetchStatus { Success, Failure, Pending };

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    // Key-to-text defaults, in order; `done` runs once they are taken.
    virtual void SetDefaultsAsync(const std::vector<std::pair<std::string, std::string>>& defaults,
                                  std::function<void()> done) = 0;
    // `cacheExpirySeconds` 0 always fetches anew; `done` runs when the fetch has ended either way.
    virtual void FetchAsync(double cacheExpirySeconds, std::function<void()> done) = 0;
    virtual LastFetchStatus GetLastFetchStatus() const = 0;
    // Makes the fetched values current; `done` runs afterwards.
    virtual void ActivateAsync(std::function<void()> done) = 0;
    // The key's current value: the activated fetched text, else its default, else empty.
    virtual std::string GetValue(const std::string& key) const = 0;
};
