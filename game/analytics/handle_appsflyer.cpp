/*
 * Sends game events to the attribution service, each as a name with a map of text values, and
 * tells the start-up registry when that service is initialized. Awake registers the object,
 * settles the singleton and then touches the service. The senders pass their event straight on:
 * nothing is queued here, and none of them tests ReadyToWakeUp first.
 */
#include "game/analytics/handle_appsflyer.hpp"

#include "game/core/i_sleeper_registry.hpp"
#include "services/services.hpp"

void HandleAppsflyer::Awake() {
    // A scene without a registry skips the registration; the singleton step still runs.
    if (ISleeperRegistry* startUp = ISleeperRegistry::Instance()) startUp->AssignAlarm(*this);
    // Has to come before the Instance() == this test below, which keeps an object that does not
    // hold the singleton from starting the service here.
    Singleton<HandleAppsflyer>::Awake();
    // The attribution client starts with the scene, as its own start-up component would.
    if (Instance() == this) Services::Attribution();
}

// Asks the service anew on each call and caches nothing, so a later call can answer differently.
bool HandleAppsflyer::ReadyToWakeUp() const { return Services::Attribution().IsInitialized(); }

void HandleAppsflyer::LogEventWithName(const std::string& eventName) {
    Debug::Log("Appsflyer EVENT " + eventName);
    Services::Attribution().SendEvent(eventName, {});
}

void HandleAppsflyer::LogEventWithParam(const std::string& eventName, const AppsflyerParams& param) {
    Services::Attribution().SendEvent(eventName, {{param.Key(), param.Value()}});
}

void HandleAppsflyer::LogEventTutorial(const std::string& af_success, const std::string& af_tutorial_id,
                                       const std::string& gameType) {
    Debug::Log("Appsflyer EVENT LogEventTutorial: af_success" + af_success + " / af_tutorial_id:" + af_tutorial_id +
               " / gameType:" + gameType);
    std::map<std::string, std::string> values{{"af_success", af_success}, {"af_tutorial_id", af_tutorial_id}};
    // An empty game type leaves the key out instead of sending an empty value: ("1", "5", "")
    // sends two values, ("1", "5", "mini") sends three.
    if (!gameType.empty()) values["game_type"] = gameType;
    Services::Attribution().SendEvent(AF_TUTORIAL_COMPLETION, values);
}

void HandleAppsflyer::LogEventLevelAchieved(const std::string& af_game_type, const std::string& af_level,
                                            const std::string& af_score) {
    Debug::Log("Appsflyer EVENT LogEventLevelAchieved: af_game_type" + af_game_type + " / af_level:" + af_level +
               " / af_score:" + af_score);
    // Uses its own event name, so these levels are counted apart from those of the two-argument
    // form.
    Services::Attribution().SendEvent(AF_LEVEL_ACHIEVED_MINI,
                                      {{"af_level", af_level}, {"af_score", af_score}, {"af_game_type", af_game_type}});
}

void HandleAppsflyer::LogEventLevelAchieved(const std::string& af_level, const std::string& af_score) {
    Debug::Log("Appsflyer EVENT LogEventLevelAchieved: af_level:" + af_level + " / af_score:" + af_score);
    Services::Attribution().SendEvent(AF_LEVEL_ACHIEVED, {{"af_level", af_level}, {"af_score", af_score}});
}

void HandleAppsflyer::LogEventAchievementUnlock(const std::string& content_id, const std::string& af_level) {
    Debug::Log("Appsflyer EVENT LogEventAchievementUnlock: content_id:" + content_id + " / af_level:" + af_level);
}

void HandleAppsflyer::LogEventPurchase(const std::string& af_revenue, const std::string& af_currency,
                                       const std::string& af_quantity, const std::string& af_content_id) {
    // Writes no log line. The amounts go out as the text they came in, with no check that they are
    // numbers.
    Services::Attribution().SendEvent(AF_PURCHASE, {{"af_revenue", af_revenue},
                                                    {"af_currency", af_currency},
                                                    {"af_quantity", af_quantity},
                                                    {"af_content_id", af_content_id}});
}
