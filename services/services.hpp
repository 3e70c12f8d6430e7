#pragma once
// Where the game finds its outside services. A run installs the local stand-ins (the default, made
// on first use from the files of the data folder) or a test installs its doubles; the game's
// components only ever see the interfaces.
#include <memory>

#include "services/i_ad_network.hpp"
#include "services/i_analytics.hpp"
#include "services/i_attribution.hpp"
#include "services/i_remote_config.hpp"

class Services {
public:
    static IAdNetwork& AdNetwork();
    static IAnalytics& Analytics();
    static IAttribution& Attribution();
    static IRemoteConfig& RemoteConfig();

    static void Install(std::unique_ptr<IAdNetwork> service) { adNetwork = std::move(service); }
    static void Install(std::unique_ptr<IAnalytics> service) { analytics = std::move(service); }
    static void Install(std::unique_ptr<IAttribution> service) { attribution = std::move(service); }
    static void Install(std::unique_ptr<IRemoteConfig> service) { remoteConfig = std::move(service); }
    // Drops every installed service; the next use makes the local stand-ins again.
    static void Reset();

private:
    static inline std::unique_ptr<IAdNetwork> adNetwork;
    static inline std::unique_ptr<IAnalytics> analytics;
    static inline std::unique_ptr<IAttribution> attribution;
    static inline std::unique_ptr<IRemoteConfig> remoteConfig;
};
