/*
 * Turns the game's requests and the ad network's events into loads, shows, time freezes and
 * reports. Awake registers with the start-up and lets the singleton's instance run Init, which
 * subscribes and starts the SDK; the event that the SDK is up begins the first loads. From then on
 * a successful load resets the format's retry counter and a failed one schedules another after a
 * growing delay. A full-screen ad that closes or fails to show releases the game's time and has
 * the next one loaded.
 */
#include "game/ads/max_manager.hpp"

#include "game/analytics/firebase_remote_data.hpp"
#include "game/analytics/handle_appsflyer.hpp"
#include "game/analytics/handle_fire_base.hpp"
#include "game/core/game_time_scale.hpp"
#include "game/core/i_sleeper_registry.hpp"
#include "services/services.hpp"

namespace {
// The two first loads are staggered, so the rewarded one starts a second after the interstitial.
constexpr float FirstInterstitialLoadSeconds = 0.5f;
constexpr float FirstRewardedLoadSeconds = 1.5f;
constexpr float ReloadAfterHideSeconds = 0.5f;

// Without an instance the event is dropped and the ad flow goes on, as in the analytics helpers
// below.
void Attribution(const char* eventName) {
    if (HandleAppsflyer* attribution = HandleAppsflyer::Instance()) attribution->LogEventWithName(eventName);
}

void Analytics(const char* eventName) {
    if (HandleFireBase* analytics = HandleFireBase::Instance()) analytics->LogEventWithString(eventName);
}

void Analytics(const char* eventName, const char* key, const std::string& value) {
    if (HandleFireBase* analytics = HandleFireBase::Instance())
        analytics->LogEventWithParameterString(eventName, key, value);
}

void Analytics(const char* eventName, const char* key1, const std::string& value1, const char* key2,
               const std::string& value2) {
    if (HandleFireBase* analytics = HandleFireBase::Instance())
        analytics->LogEventWithParameterString(eventName, key1, value1, key2, value2);
}

IAdNetwork& Network() { return Services::AdNetwork(); }
}  // namespace

void MAX_Manager::Awake() {
    // Comes before the instance test, so a duplicate registers too; its ReadyToWakeUp asks the
    // same network and gives the same answer.
    if (ISleeperRegistry* startUp = ISleeperRegistry::Instance()) startUp->AssignAlarm(*this);
    AdsManager::Awake();
    // Only the object that Instance() returns subscribes to the network and starts the SDK.
    if (Instance() == this) Init();
}

void MAX_Manager::Init() {
    AdsManager::Init();
    // The network holds on to the listener, so it captures a Ref that is tested at each event
    // instead of a bare `this`.
    Ref<MAX_Manager> self = this;
    Network().SetListener([self](const AdEvent& event) {
        if (self) self->OnAdEvent(event);
    });
    // Listener and key are both in place before InitializeSdk, so an event raised from within that
    // call already finds its handler.
    Network().SetSdkKey(sdkKey);
    Network().InitializeSdk();
}

bool MAX_Manager::ReadyToWakeUp() const { return Network().IsInitialized(); }

void MAX_Manager::OnAdEvent(const AdEvent& event) {
    // These two kinds are taken before the switch on format: the first belongs to no single
    // format, and revenue is reported the same way for all of them.
    if (event.kind == AdEventKind::SdkInitialized) return OnSdkInitializedEvent();
    if (event.kind == AdEventKind::RevenuePaid) return OnRevenuePaid(event.info);
    const int code = event.errorCode;
    switch (event.format) {
        case AdFormat::Interstitial:
            switch (event.kind) {
                case AdEventKind::Loaded: return OnInterstitialLoadedEvent();
                case AdEventKind::LoadFailed: return OnInterstitialLoadFailedEvent(code);
                case AdEventKind::Displayed: return OnInterstitialDisplayedEvent();
                case AdEventKind::DisplayFailed: return OnInterstitialDisplayFailedEvent(code);
                case AdEventKind::Clicked: return OnInterstitialClickedEvent();
                case AdEventKind::Hidden: return OnInterstitialHiddenEvent();
                default: return;
            }
        case AdFormat::Rewarded:
            switch (event.kind) {
                case AdEventKind::Loaded: rewardedRetryAttempt = 0; return;
                case AdEventKind::LoadFailed: return OnRewardedLoadFailedEvent(code);
                case AdEventKind::Displayed: return OnRewardedDisplayedEvent();
                case AdEventKind::DisplayFailed: return OnRewardedDisplayFailedEvent(code);
                case AdEventKind::Clicked: return OnRewardedClickedEvent();
                case AdEventKind::Hidden: return OnRewardedHiddenEvent();
                case AdEventKind::RewardReceived: return OnAdReceivedRewardEvent();
                default: return;
            }
        case AdFormat::AppOpen:
            switch (event.kind) {
                case AdEventKind::Loaded: aoaRetryAttempt = 0; return;
                // Only time is frozen here; aoaShowing was set earlier, when ShowAOA asked for the
                // ad.
                case AdEventKind::Displayed: GameTimeScale::Freeze(FreezeReason::FullScreenAd); return;
                // A failed load and a failed show share one handler, so both wait out the
                // back-off, while the other two full-screen formats reload at once after a failed
                // show.
                case AdEventKind::LoadFailed:
                case AdEventKind::DisplayFailed: return OnAOAFailedEvent();
                case AdEventKind::Hidden: return OnAOAHiddenEvent();
                default: return;
            }
        case AdFormat::Banner:
            if (event.kind == AdEventKind::Loaded) bannerRetryAttempt = 0;
            if (event.kind == AdEventKind::LoadFailed) OnBannerLoadFailedEvent();
            return;
        case AdFormat::MRec:
            if (event.kind == AdEventKind::Loaded) mrecRetryAttempt = 0;
            if (event.kind == AdEventKind::LoadFailed) OnMRecLoadFailedEvent();
            return;
    }
}

void MAX_Manager::OnRevenuePaid(const AdInfo& info) {
    OnAdRevenuePaidEvent(
        RevalueInfor("AppLovin", info.networkName, info.adUnitId, info.placement, info.revenue, "USD"));
}

// The first loads wait on the real clock: a run that opens straight on a level sits frozen at
// tap-to-start, and in game time its first rewarded offer would never have loaded.
Coroutine MAX_Manager::FirstLoad(AdFormat format, float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    // Every format other than Rewarded ends in the interstitial load, so another format would need
    // a branch of its own.
    if (format == AdFormat::Rewarded) LoadRewarded();
    else LoadInterstitial();
}

void MAX_Manager::InitInterstitialCallback() {
    StartCoroutine(FirstLoad(AdFormat::Interstitial, FirstInterstitialLoadSeconds));
}

void MAX_Manager::LoadInterstitial() {
    // Once ads are removed the chain of reloads ends here: a retry already scheduled still runs
    // but asks for nothing.
    if (!isRemoveAds) Network().LoadAd(AdFormat::Interstitial, interID);
}

void MAX_Manager::ShowInterstitial(bool) {
    if (isRemoveAds) return;
    // Each event marks one more gate passed, so events and tests must keep this order. With a cap
    // of 30 s, a request 10 s after the last interstitial closed reports the call only; one at
    // exactly 30 s passes the cap and goes on to the readiness test.
    Attribution(HandleAppsflyer::AF_INTERS_CALL_SHOW);
    if (SecondsSince(timeCloseIntersAds) < FirebaseRemoteData::INTER_ADS_TIME()) return;
    Attribution(HandleAppsflyer::AF_INTERS_PASSED_CAPPING_TIME);
    // No load is requested here; the first load and the hidden and failure handlers see to that.
    if (!Network().IsAdReady(AdFormat::Interstitial, interID)) return;
    Attribution(HandleAppsflyer::AF_INTERS_AVAILABLE);
    Network().ShowAd(AdFormat::Interstitial, interID);
}

void MAX_Manager::OnInterstitialLoadedEvent() {
    interstitialRetryAttempt = 0;
    Analytics(HandleFireBase::AD_INTER_LOAD);
}

void MAX_Manager::OnInterstitialLoadFailedEvent(int errorCode) {
    Invoke([this] { LoadInterstitial(); }, BackOffCountingFirst(interstitialRetryAttempt));
    Debug::Log("Load Failed");
    Analytics(HandleFireBase::AD_INTER_FAIL, "errormsg", "FailToLoad_" + std::to_string(errorCode));
}

void MAX_Manager::OnInterstitialDisplayedEvent() {
    Attribution(HandleAppsflyer::AF_INTERS_DISPLAYED);
    Analytics(HandleFireBase::AD_INTER_SHOW);
    GameTimeScale::Freeze(FreezeReason::FullScreenAd);
}

void MAX_Manager::OnInterstitialDisplayFailedEvent(int errorCode) {
    // Released even if no displayed event came before, so that a failed show does not leave the
    // game frozen.
    GameTimeScale::Release(FreezeReason::FullScreenAd);
    Analytics(HandleFireBase::AD_INTER_FAIL, "errormsg", "FailToShow_" + std::to_string(errorCode));
    // Reloads at once and leaves the retry counter alone; only failed loads raise it.
    LoadInterstitial();
}

void MAX_Manager::OnInterstitialClickedEvent() { Analytics(HandleFireBase::AD_INTER_CLICK); }

void MAX_Manager::OnInterstitialHiddenEvent() {
    GameTimeScale::Release(FreezeReason::FullScreenAd);
    // The cap runs from closing, not from showing, so time spent watching the ad does not count
    // towards it.
    timeCloseIntersAds = Now();
    Invoke([this] { LoadInterstitial(); }, ReloadAfterHideSeconds);
}

void MAX_Manager::InitRewardedCallback() { StartCoroutine(FirstLoad(AdFormat::Rewarded, FirstRewardedLoadSeconds)); }

// Unlike interstitials, rewarded ads are loaded and shown even when isRemoveAds is set.
void MAX_Manager::LoadRewarded() { Network().LoadAd(AdFormat::Rewarded, rewardedID); }

void MAX_Manager::ShowRewarded(Action callback, const std::string& placementName, Action onNoADS) {
    if (isTestReward) {
        // The test path leaves callbackReward and placement as they were and sends no events.
        if (callback) callback();
        return;
    }
    Attribution(HandleAppsflyer::AF_REWARDED_CALL_SHOW);
    if (Network().IsAdReady(AdFormat::Rewarded, rewardedID)) {
        Attribution(HandleAppsflyer::AF_REWARDED_AVAILABLE);
        // The reward arrives later as an event, so the callback and placement are stored before
        // ShowAd, in time for any event raised during that call.
        callbackReward = std::move(callback);
        placement = placementName;
        Network().ShowAd(AdFormat::Rewarded, rewardedID);
    } else if (onNoADS) {
        // Runs only when no ad is ready now. It is not stored, so a show that fails later is
        // handled by OnRewardedDisplayFailedEvent without it.
        onNoADS();
    }
}

void MAX_Manager::OnRewardedLoadFailedEvent(int errorCode) {
    Invoke([this] { LoadRewarded(); }, BackOffCountingFirst(rewardedRetryAttempt));
    // Loads run in the background, so this placement is the one last offered or requested, and is
    // empty before the first.
    Analytics(HandleFireBase::ADS_REWARD_FAIL, "placement", placement, "errormsg",
              "RewardedFailedToLoad_" + std::to_string(errorCode));
}

void MAX_Manager::OnRewardedDisplayFailedEvent(int errorCode) {
    GameTimeScale::Release(FreezeReason::FullScreenAd);
    Analytics(HandleFireBase::ADS_REWARD_FAIL, "placement", placement, "errormsg",
              "RewardedFailedToDisplay_" + std::to_string(errorCode));
    LoadRewarded();
}

void MAX_Manager::OnRewardedDisplayedEvent() {
    Attribution(HandleAppsflyer::AF_REWARDED_DISPLAYED);
    Analytics(HandleFireBase::ADS_REWARD_SHOW, "placement", placement);
    GameTimeScale::Freeze(FreezeReason::FullScreenAd);
}

void MAX_Manager::OnRewardedClickedEvent() { Analytics(HandleFireBase::ADS_REWARD_CLICK, "placement", placement); }

void MAX_Manager::OnRewardedHiddenEvent() {
    // Closing the ad grants nothing; the reward has its own event, OnAdReceivedRewardEvent.
    GameTimeScale::Release(FreezeReason::FullScreenAd);
    Invoke([this] { LoadRewarded(); }, ReloadAfterHideSeconds);
}

void MAX_Manager::OnAdReceivedRewardEvent() {
    Attribution(HandleAppsflyer::AF_REWARDED_AD_COMPLETED);
    Analytics(HandleFireBase::ADS_REWARD_COMPLETE, "placement", placement);
    // An ad closed before its reward event never gets here, so it pays nothing.
    if (callbackReward) callbackReward();
}

void MAX_Manager::InitBannerCallback() { LoadBanner(); }

void MAX_Manager::LoadBanner() {
    if (isRemoveAds) return;
    Network().CreateAd(AdFormat::Banner, bannerID);
    // IsPortrait is always false here, so the parameter is sent as "true".
    Network().SetBannerExtraParameter(bannerID, "adaptive_banner", IsPortrait() ? "false" : "true");
    Network().SetBannerBackgroundColor(bannerID, AdColor{0, 0, 0, 1});
}

void MAX_Manager::ShowBanner() {
    if (!isRemoveAds) Network().ShowAd(AdFormat::Banner, bannerID);
}

// isRemoveAds is not tested, so a banner already on screen can still be hidden after ads are
// removed.
void MAX_Manager::HideBanner() { Network().HideAd(AdFormat::Banner, bannerID); }

void MAX_Manager::OnBannerLoadFailedEvent() {
    Invoke([this] { LoadBanner(); }, BackOffCountingAfter(bannerRetryAttempt));
}

void MAX_Manager::InitAOACallback() { LoadAOA(); }

void MAX_Manager::LoadAOA() {
    if (!isRemoveAds) Network().LoadAd(AdFormat::AppOpen, aoaID);
}

void MAX_Manager::ShowAOA(Action, bool) {
    // aoaShowing turns away a second request while an app-open ad is pending or on screen.
    if (isRemoveAds || !FirebaseRemoteData::USE_OPEN_ADS() || aoaShowing) return;
    bool waitedLongEnough = SecondsSince(timeOutGame) >= FirebaseRemoteData::OPEN_ADS_TIME();
    // False only while both counts are 0: on a first launch that has not yet been in the
    // background. One pause, or one earlier launch, is enough to allow the ad.
    bool notFirstLook = openGameCount != 0 || onPauseCount != 0;
    if (!waitedLongEnough || !notFirstLook || !Network().IsAdReady(AdFormat::AppOpen, aoaID)) return;
    // Set before ShowAd rather than on the displayed event, so a request in between is refused;
    // the hidden and failed handlers clear it.
    aoaShowing = true;
    Network().ShowAd(AdFormat::AppOpen, aoaID);
}

void MAX_Manager::OnAOAFailedEvent() {
    aoaShowing = false;
    GameTimeScale::Release(FreezeReason::FullScreenAd);
    Invoke([this] { LoadAOA(); }, BackOffCountingFirst(aoaRetryAttempt));
}

void MAX_Manager::OnAOAHiddenEvent() {
    aoaShowing = false;
    GameTimeScale::Release(FreezeReason::FullScreenAd);
    // Loads at once, without the short wait of the other full-screen formats. timeCloseIntersAds
    // is not touched, so closing an app-open ad does not restart the interstitial cap.
    LoadAOA();
}

void MAX_Manager::OnApplicationPause(bool pauseStatus) {
    if (pauseStatus) {
        // Count and time are taken on the way out, so ShowAOA on return measures the time away.
        // With OPEN_ADS_TIME at 10, coming back after 4 s shows nothing, and after 15 s shows an
        // ad if the other conditions hold.
        ++onPauseCount;
        timeOutGame = Now();
        return;
    }
    ShowAOA({}, false);
}

void MAX_Manager::InitMRECCallback() { CreateMREC(); }

void MAX_Manager::CreateMREC() {
    // An empty mrecID switches the whole format off: creating, loading, showing and hiding all
    // test it.
    if (!mrecID.empty() && !isRemoveAds) Network().CreateAd(AdFormat::MRec, mrecID);
}

void MAX_Manager::LoadMREC() {
    if (!mrecID.empty() && !isRemoveAds) Network().LoadAd(AdFormat::MRec, mrecID);
}

void MAX_Manager::ShowMREC() {
    if (!mrecID.empty() && !isRemoveAds) Network().ShowAd(AdFormat::MRec, mrecID);
}

void MAX_Manager::HideMREC() {
    // Like HideBanner, this works after ads are removed, so a rectangle already showing can be
    // taken down.
    if (!mrecID.empty()) Network().HideAd(AdFormat::MRec, mrecID);
}

void MAX_Manager::OnMRecLoadFailedEvent() {
    // Counted after the delay is worked out, as for the banner: failures in a row wait 1, 2, then
    // 4 s, until a load resets the counter.
    Invoke([this] { LoadMREC(); }, BackOffCountingAfter(mrecRetryAttempt));
}
