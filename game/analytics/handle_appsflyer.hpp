/*
 * Offers two kinds of sender: general ones that take any event name, and fixed ones for tutorials,
 * levels and purchases that pick their name from the constants below. The class declares no fields
 * of its own, so a call depends on its arguments and the service alone. All arguments are text, so
 * callers format their numbers first.
 */
#pragma once
// The attribution client: wraps the attribution service's events with their fixed names, values
// and log lines. A sleeper of the start-up: ready once the service's client reports itself started.
#include <string>

#include "game/analytics/appsflyer_params.hpp"
#include "game/core/i_sleeper.hpp"
#include "game/core/singleton.hpp"

class HandleAppsflyer : public Singleton<HandleAppsflyer>, public ISleeper {
public:
    // These texts are the event names the service receives; changing one starts a new event there
    // instead of renaming the old one.
    static constexpr const char* AF_INTERS_CALL_SHOW = "af_inters_call_show";
    static constexpr const char* AF_INTERS_PASSED_CAPPING_TIME = "af_inters_passed_capping_time";
    static constexpr const char* AF_INTERS_AVAILABLE = "af_inters_available";
    static constexpr const char* AF_INTERS_DISPLAYED = "af_inters_displayed";
    static constexpr const char* AF_REWARDED_CALL_SHOW = "af_rewarded_call_show";
    static constexpr const char* AF_REWARDED_AVAILABLE = "af_rewarded_available";
    // The text has an extra "ad" that the constant's name lacks, so use the constant and do not
    // rebuild the text from its name.
    static constexpr const char* AF_REWARDED_DISPLAYED = "af_rewarded_ad_displayed";
    static constexpr const char* AF_REWARDED_AD_COMPLETED = "af_rewarded_ad_completed";
    static constexpr const char* AF_LEVEL_ACHIEVED = "af_level_achieved";
    static constexpr const char* AF_LEVEL_ACHIEVED_MINI = "af_level_achieved_mini";
    static constexpr const char* AF_TUTORIAL_COMPLETION = "af_tutorial_completion";
    static constexpr const char* AF_ACHIEVEMENT_UNLOCKED = "af_achievement_unlocked";
    static constexpr const char* AF_COMPLETE_REGISTRATION = "af_complete_registration";
    static constexpr const char* AF_PURCHASE = "af_purchase";

    // Registers with the start-up, then the singleton step.
    void Awake() override;
    bool ReadyToWakeUp() const override;

    void LogEventWithName(const std::string& eventName);
    void LogEventWithParam(const std::string& eventName, const AppsflyerParams& param);
    void LogEventTutorial(const std::string& af_success, const std::string& af_tutorial_id,
                          const std::string& gameType);
    // The game type comes first here, while the two-argument form starts with the level. As all
    // are strings, the compiler cannot catch a swapped order.
    void LogEventLevelAchieved(const std::string& af_game_type, const std::string& af_level,
                               const std::string& af_score);
    void LogEventLevelAchieved(const std::string& af_level, const std::string& af_score);
    // Writes its line and sends nothing.
    void LogEventAchievementUnlock(const std::string& content_id, const std::string& af_level);
    void LogEventPurchase(const std::string& af_revenue, const std::string& af_currency, const std::string& af_quantity,
                          const std::string& af_content_id);
};
