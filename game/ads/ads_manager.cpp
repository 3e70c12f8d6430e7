/*
 * Holds the part of ad handling that is the same for any ad network: the launch count, the
 * remove-ads flag, the capping times, the offer and revenue events and the reload delays. Init
 * sets the capping times, and the event that the SDK is up then lets each format set itself up
 * through the derived class's overrides.
 */
#include "game/ads/ads_manager.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/player_prefs.hpp"
#include "game/analytics/handle_fire_base.hpp"
#include "services/reachability.hpp"
#include "services/services.hpp"

void AdsManager::Start() {
    // The member keeps the count from before this run: a first run holds 0 and stores 1, and
    // ShowAOA tells a first launch by that 0.
    openGameCount = PlayerPrefs::GetInt("OpenGameCount", 0);
    // A count read from an edited file may sit at the top of the range already; it stays there.
    if (openGameCount < std::numeric_limits<int>::max()) PlayerPrefs::SetInt("OpenGameCount", openGameCount + 1);
}

void AdsManager::Init() {
    timeCloseIntersAds = Now() - std::chrono::hours(24);
    timeOutGame = timeCloseIntersAds;
}

void AdsManager::OnSdkInitializedEvent() {
    InitInterstitialCallback();
    InitRewardedCallback();
    InitAOACallback();
    InitBannerCallback();
    InitMRECCallback();
}

void AdsManager::SetIsRemoveAds(bool value) {
    PlayerPrefs::SetInt("IsRemoveAds", value ? 1 : 0);
    isRemoveAds = value;
}

bool AdsManager::IsConnectionNetwork() { return Reachability::IsReachable(); }

void AdsManager::OnRewardedOffer(const std::string& placementName) {
    // Kept even without analytics, because the later rewarded events report this placement until
    // ShowRewarded sets its own.
    placement = placementName;
    if (HandleFireBase* analytics = HandleFireBase::Instance())
        analytics->LogEventWithParameterString(HandleFireBase::ADS_REWARD_OFFER, "placement", placement);
}

void AdsManager::OnAdRevenuePaidEvent(const RevalueInfor& impressionData) {
    Services::Analytics().LogEvent("ad_impression", {{"ad_platform", impressionData.SDK()},
                                                     {"ad_source", impressionData.Network()},
                                                     {"ad_unit_name", impressionData.ID()},
                                                     {"ad_format", impressionData.Placement()},
                                                     {"value", impressionData.Revenue()},
                                                     {"currency", impressionData.Currency()}});
}

double AdsManager::SecondsSince(Clock::time_point since) {
    return std::chrono::duration<double>(Now() - since).count();
}

float AdsManager::BackOffCountingFirst(int& counter) {
    // The first failure raises 0 to 1 and waits 2 s; from the sixth on the exponent stays at 6 and
    // the wait at 64 s.
    ++counter;
    return std::pow(2.f, static_cast<float>(std::min(6, counter)));
}

float AdsManager::BackOffCountingAfter(int& counter) {
    // The first failure waits 1 s with the counter still at 0; the seventh in a row is the first
    // to wait 64 s.
    float delay = std::pow(2.f, static_cast<float>(std::min(6, counter)));
    ++counter;
    return delay;
}
