#pragma once
// The ad manager over the ad network of Services: the only code that calls the network. A sleeper
// of the start-up: ready once the network reports itself initialised. The SDK key and the five ad
// unit identifiers are deployment settings given to the scene object (from ads.json); the key is
// handed to the network and never written anywhere.
#include <string>

#include "game/ads/ads_manager.hpp"
#include "game/core/i_sleeper.hpp"
#include "services/i_ad_network.hpp"

class MAX_Manager : public AdsManager, public ISleeper {
public:
    std::string sdkKey;
    std::string bannerID, interID, rewardedID, aoaID, mrecID;

    // Registers with the start-up, then the singleton step and Init.
    void Awake() override;
    // Then subscribes to the network's events, gives it the key and initialises it.
    void Init() override;

    void InitInterstitialCallback() override;
    void LoadInterstitial() override;
    void ShowInterstitial(bool ignoreCapping) override;
    void InitRewardedCallback() override;
    void LoadRewarded() override;
    void ShowRewarded(Action callback, const std::string& placement, Action onNoADS) override;
    void InitBannerCallback() override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void InitAOACallback() override;
    void LoadAOA() override;
    void ShowAOA(Action callback, bool ignoreCapping) override;
    void InitMRECCallback() override;
    void LoadMREC() override;
    void ShowMREC() override;
    void HideMREC() override;

    bool ReadyToWakeUp() const override;
    // Going to the background notes the time; coming back may show an app-open ad.
    void OnApplicationPause(bool pauseStatus) override;

    void OnInterstitialLoadedEvent();
    void OnInterstitialLoadFailedEvent(int errorCode);
    void OnInterstitialDisplayedEvent();
    void OnInterstitialDisplayFailedEvent(int errorCode);
    void OnInterstitialClickedEvent();
    void OnInterstitialHiddenEvent();
    void OnRewardedLoadFailedEvent(int errorCode);
    void OnRewardedDisplayFailedEvent(int errorCode);
    void OnRewardedDisplayedEvent();
    void OnRewardedClickedEvent();
    void OnRewardedHiddenEvent();
    void OnAdReceivedRewardEvent();
    void OnBannerLoadFailedEvent();
    void OnAOAFailedEvent();
    void OnAOAHiddenEvent();
    void OnMRecLoadFailedEvent();

private:
    // The first load of each full-screen format, `seconds` of real time after the network is up.
    Coroutine FirstLoad(AdFormat format, float seconds);
    void CreateMREC();
    void OnAdEvent(const AdEvent& event);
    void OnRevenuePaid(const AdInfo& info);
};
