#pragma once
// The remote tuning values for ads and the rating prompt, as the game last received them. Until a
// fetch has been applied the class values hold (note: the rating level is 1 here, not the service's
// default of 2).
class FirebaseRemoteData {
public:
    static int INTER_ADS_TIME() { return interAdsTime; }
    static bool USE_OPEN_ADS() { return useOpenAds; }
    static int OPEN_ADS_TIME() { return openAdsTime; }
    static bool RATE_OFF() { return rateOff; }
    static int LEVEL_SHOW_RATE() { return levelShowRate; }
    static bool INTER_AD_PUSH_CLICK_ON_OFF() { return pushInterClick; }

    static void SetInterAdsTime(int value) { interAdsTime = value; }
    static void SetUseOpenAds(bool value) { useOpenAds = value; }
    static void SetOpenAdsTime(int value) { openAdsTime = value; }
    static void SetRateOff(bool value) { rateOff = value; }
    static void SetLevelShowRate(int value) { levelShowRate = value; }
    static void SetPushInterClick(bool value) { pushInterClick = value; }

    static inline int interAdsTime = 30;
    static inline bool useOpenAds = false;
    static inline int openAdsTime = 30;
    static inline bool rateOff = false;
    static inline int levelShowRate = 1;
    static inline bool pushInterClick = false;
};
