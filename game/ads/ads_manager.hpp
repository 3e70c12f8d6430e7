#pragma once
// The ad manager as the match uses it: the banner and the interstitial. Until the ad-mediation
// service is wired in there is no ad to show or hide, so these calls do nothing.
#include "game/core/singleton.hpp"

class AdsManager : public Singleton<AdsManager> {
public:
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    // The capping flag has no effect: every request is capped.
    virtual void ShowInterstitial(bool /*ignoreCapping*/) {}
};
