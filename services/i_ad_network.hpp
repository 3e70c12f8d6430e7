#pragma once
// The ad-mediation service: one SDK key, five formats each behind an ad unit identifier, and one
// stream of events (initialised, loaded, load failed with a code, displayed, display failed,
// clicked, hidden, reward received, revenue paid). Every event reaches the listener on the main
// thread. Banners and medium rectangles sit at the bottom centre of the screen.
#include <functional>
#include <string>

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen, MRec };

enum class AdEventKind {
    SdkInitialized,
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    Hidden,
    RewardReceived,
    RevenuePaid
};

struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    double revenue = 0.0;
};

struct AdEvent {
    AdEventKind kind = AdEventKind::SdkInitialized;
    AdFormat format = AdFormat::Banner;
    AdInfo info;
    // The service's error code of LoadFailed and DisplayFailed.
    int errorCode = 0;
};

struct AdColor {
    float r = 0, g = 0, b = 0, a = 1;
};

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;
    // The one listener of every event; a new one replaces the last.
    virtual void SetListener(std::function<void(const AdEvent&)> listener) = 0;
    // The key is a secret of the deployment: it is kept, never written anywhere.
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    // Banner and medium rectangle: made at the bottom centre and loaded, hidden until shown.
    virtual void CreateAd(AdFormat format, const std::string& adUnitId) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, AdColor color) = 0;
    virtual void LoadAd(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsAdReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void ShowAd(AdFormat format, const std::string& adUnitId) = 0;
    // Banner and medium rectangle only.
    virtual void HideAd(AdFormat format, const std::string& adUnitId) = 0;
};
