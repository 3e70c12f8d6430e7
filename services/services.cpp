/*
 * Makes each service on its first request and keeps it in a static pointer, so an Install before
 * that request means the local one is not built. A returned reference is valid only until Install
 * replaces that service or Reset drops it.
 */
#include "services/services.hpp"

#include "services/local_ad_network.hpp"
#include "services/local_analytics.hpp"
#include "services/local_attribution.hpp"
#include "services/local_remote_config.hpp"

IAdNetwork& Services::AdNetwork() {
    if (!adNetwork) adNetwork = std::make_unique<LocalAdNetwork>();
    return *adNetwork;
}

IAnalytics& Services::Analytics() {
    if (!analytics) analytics = std::make_unique<LocalAnalytics>();
    return *analytics;
}

IAttribution& Services::Attribution() {
    if (!attribution) attribution = std::make_unique<LocalAttribution>();
    return *attribution;
}

IRemoteConfig& Services::RemoteConfig() {
    if (!remoteConfig) remoteConfig = std::make_unique<LocalRemoteConfig>();
    return *remoteConfig;
}

void Services::Reset() {
    adNetwork.reset();
    analytics.reset();
    attribution.reset();
    remoteConfig.reset();
}
