#pragma once
// The ad manager: the state of the five ad formats (banner, interstitial, rewarded, app-open and
// medium rectangle) and every reaction to the ad network's events: first loads, reloads with a
// capped back-off, interstitial and app-open capping from remote configuration, the game frozen
// while a full-screen ad covers it, and the analytics and attribution events of each step.
// MAX_Manager is its one concrete form, the only code that talks to the ad network.
#include <chrono>
#include <functional>
#include <string>

#include "game/ads/revalue_infor.hpp"
#include "game/core/singleton.hpp"

class AdsManager : public Singleton<AdsManager> {
public:
    using Clock = std::chrono::system_clock;
    using Action = std::function<void()>;

    bool isRemoveAds = false;
    // A test switch: a rewarded request grants its reward at once and shows nothing.
    bool isTestReward = false;
    int openGameCount = 0;
    int onPauseCount = 0;
    bool aoaShowing = false;
    Action callbackReward;
    std::string placement;
    int interstitialRetryAttempt = 0, rewardedRetryAttempt = 0, bannerRetryAttempt = 0, mrecRetryAttempt = 0,
        aoaRetryAttempt = 0;
    Clock::time_point timeCloseIntersAds;
    Clock::time_point timeOutGame;

    // The local clock the capping times are measured on; tests set a fixed one.
    static inline std::function<Clock::time_point()> Now = [] { return Clock::now(); };

    // Counts this run in "OpenGameCount".
    void Start() override;
    // Both capping times start one day back, so the first requests pass.
    virtual void Init();
    // The ad network is up: every format subscribes and starts its first load.
    virtual void OnSdkInitializedEvent();

    virtual void InitInterstitialCallback() = 0;
    virtual void LoadInterstitial() = 0;
    // The flag has no effect: every request is capped.
    virtual void ShowInterstitial(bool ignoreCapping) = 0;
    virtual void InitRewardedCallback() = 0;
    virtual void LoadRewarded() = 0;
    // Runs `callback` when the reward is earned; `onNoADS` (may be empty) when no ad is ready.
    virtual void ShowRewarded(Action callback, const std::string& placement, Action onNoADS) = 0;
    virtual void InitBannerCallback() = 0;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void InitAOACallback() = 0;
    virtual void LoadAOA() = 0;
    // Both arguments have no effect.
    virtual void ShowAOA(Action callback, bool ignoreCapping) = 0;
    virtual void InitMRECCallback() = 0;
    virtual void LoadMREC() = 0;
    virtual void ShowMREC() = 0;
    virtual void HideMREC() = 0;

    bool IsRemoveAds() const { return isRemoveAds; }
    // Stores "IsRemoveAds" as 1 or 0; the stored value is not read at start.
    void SetIsRemoveAds(bool value);
    // True for any internet reachability.
    static bool IsConnectionNetwork();
    int OpenGameCount() const { return openGameCount; }
    void OnRewardedOffer(const std::string& placementName);
    // Sends "ad_impression" with its six parameters straight to the analytics service.
    void OnAdRevenuePaidEvent(const RevalueInfor& impressionData);

protected:
    // The game's window is landscape on every platform it runs on.
    bool IsPortrait() const { return false; }
    void CheckTrackingStatus() {}

    // Seconds from `since` to now on the local clock.
    static double SecondsSince(Clock::time_point since);
    // The delay of the next load after a failure, counting it: 2, 4 ... 64 s (counted first) or
    // 1, 2 ... 64 s (counted after) by the format.
    static float BackOffCountingFirst(int& counter);
    static float BackOffCountingAfter(int& counter);
};
