#pragma once
// The ad network's deployment settings and the local stand-in's behaviour, from ads.json in the
// data folder (every key optional; a missing file serves test ads at once):
//   {"sdk_key": "...", "banner_id": "...", "inter_id": "...", "rewarded_id": "...", "aoa_id": "...",
//    "mrec_id": "...", "network": "Local Test Network", "error_code": -1, "countdown": 5,
//    "revenue": 0.0015,
//    "fill": {"banner": 1, "interstitial": 1, "rewarded": 1, "app_open": 1, "mrec": 1},
//    "latency": {"banner": 0.5, ...}}
// "fill" is the share of loads that succeed (0 to 1), "latency" the real seconds a load takes,
// "error_code" what a failed load reports, "countdown" the real seconds before a full-screen card
// may be closed (a rewarded card closed sooner grants nothing).
#include <array>
#include <string>

#include "services/i_ad_network.hpp"

struct AdSettings {
    std::string sdkKey;
    std::string bannerID = "local-banner", interID = "local-interstitial", rewardedID = "local-rewarded",
                aoaID = "local-app-open", mrecID = "local-mrec";
    std::string network = "Local Test Network";
    int errorCode = -1;
    double countdown = 5.0;
    double revenue = 0.0015;
    std::array<double, 5> fill{1, 1, 1, 1, 1};
    std::array<double, 5> latency{0.5, 0.5, 0.5, 0.5, 0.5};

    double Fill(AdFormat format) const { return fill[static_cast<size_t>(format)]; }
    double Latency(AdFormat format) const { return latency[static_cast<size_t>(format)]; }

    static AdSettings Read();
};
