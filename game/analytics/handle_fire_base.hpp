#pragma once
// The analytics client: wraps the analytics service's events with their fixed names, parameters
// and log lines, and runs the remote configuration (the ad capping times and the rating-prompt
// settings, copied into FirebaseRemoteData). A sleeper of the start-up: ready once the service's
// dependency check has succeeded.
#include <string>
#include <vector>

#include "game/core/i_sleeper.hpp"
#include "game/core/singleton.hpp"
#include "services/i_analytics.hpp"

class HandleFireBase : public Singleton<HandleFireBase>, public ISleeper {
public:
    enum class Location {
        Popup_LevelResult = 0,
        Popup_Settings = 1,
        Popup_Shop = 2,
        Popup_LuckySpin = 3,
        Popup_ResourceAd = 4,
        Popup_DailyReward = 5,
        Popup_LevelSelection = 6,
        Popup_FreeSkin = 7,
        Popup_Revive = 8,
        Scene_Menu = 100,
        Scene_Game = 101,
        Popup_Shop_Decor = 102,
        Popup_Shop_Card = 103,
        Popup_Show_Coin = 104,
    };
    enum class ButtonName {
        Default = 0,
        Coin = 1,
        Live = 2,
        TrySkin = 3,
        UnlockSkin = 4,
        Play = 5,
        Replay = 6,
        Home = 7,
        SkipLevel = 8,
        Magnet = 9
    };

    static constexpr const char* ADS_REWARD_OFFER = "ads_reward_offer";
    static constexpr const char* ADS_REWARD_CLICK = "ads_reward_click";
    static constexpr const char* ADS_REWARD_SHOW = "ads_reward_show";
    static constexpr const char* ADS_REWARD_FAIL = "ads_reward_fail";
    static constexpr const char* ADS_REWARD_TIME_LIMIT = "ads_reward_time_limit";
    static constexpr const char* ADS_REWARD_COMPLETE = "ads_reward_complete";
    static constexpr const char* AD_INTER_FAIL = "ad_inter_fail";
    static constexpr const char* AD_INTER_LOAD = "ad_inter_load";
    static constexpr const char* AD_INTER_SHOW = "ad_inter_show";
    static constexpr const char* AD_INTER_CLICK = "ad_inter_click";
    static constexpr const char* AD_INTER_TIME_LIMIT = "ad_inter_time_limit";

    static constexpr const char* INTER_AD_PUSH_CLICK_ON_OFF = "inter_ad_push_click_on_off";
    static constexpr const char* INTER_ADS_TIME = "inter_ad_capping_time";
    static constexpr const char* USE_OPEN_ADS = "open_ad_on_off";
    static constexpr const char* OPEN_ADS_TIME = "open_ad_capping_time";
    static constexpr const char* RATE_OFF = "show_rate_off_country";
    static constexpr const char* LEVEL_SHOW_RATE = "level_show_rate";

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    bool readyToWakeUp = false;
    // When false, the lines that go through DebugLog are not written.
    bool debug = false;

    // Registers with the start-up, then the singleton step.
    void Awake() override;
    // Schedules Initialize 0.5 s of game time later.
    void Start() override;
    // Asks the service to check its dependencies; a success switches analytics on and starts the
    // remote configuration.
    void Initialize();
    bool ReadyToWakeUp() const override { return readyToWakeUp; }

    void DebugLog(const std::string& text) const;
    void LogEventWithString(const std::string& eventName);
    void LogEventWithParameterString(const std::string& eventName, const std::string& paramKey,
                                     const std::string& paramValue);
    // `eventName` with two parameters; no log line.
    virtual void LogEventWithParameterString(const std::string& eventName, const std::string& paramKey1,
                                             const std::string& paramValue1, const std::string& paramKey2,
                                             const std::string& paramValue2);
    void LogEventWithParameterArray(const std::string& eventName, const std::vector<AnalyticsParameter>& param);
    // "level_start" with "level" (and "current_gold", "play_type" in the longer forms).
    void LogEventStart(int level);
    void LogEventStart(int level, int current_gold);
    void LogEventStart(int level, int current_gold, const std::string& playType);
    // "level_complete" with "level" and "timeplayed" (whole seconds).
    void LogEventComplete(int level, int timeplayed);
    void LogEventComplete(int level, int timeplayed, const std::string& playType);
    // "level_fail" with "level" and "failcount"; its line is written whatever `debug` says.
    void LogEventFail(int level, int failcount);
    void LogEventFail(int level, int failcount, const std::string& playType);

    // The remote configuration, once per launch: defaults, a fetch, activation, the copy.
    void InitRemoteConfig();
    void FetchDataAsync();
    void FetchComplete();
    void DisplayData() const;
    // The key's current value, trimmed; as a decimal integer or a boolean (true or false in any
    // letter case). An unreadable value throws std::invalid_argument.
    static std::string FirebaseToString(const std::string& key);
    static int FirebaseToInt(const std::string& key);
    static bool FirebaseToBool(const std::string& key);

private:
    void CopyRemoteValues();
};
