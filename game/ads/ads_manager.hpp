#pragma once
// The ad manager as the match uses it: the banner. Until the ad-mediation service is wired in there
// is no banner to show or hide, so both calls do nothing.
#include "game/core/singleton.hpp"

class AdsManager : public Singleton<AdsManager> {
public:
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
};
