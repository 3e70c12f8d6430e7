/*
 * Turns game events into analytics calls and brings the remote tuning values into
 * FirebaseRemoteData. Start-up is a chain of callbacks: Start delays Initialize, whose dependency
 * check must succeed before analytics is switched on and InitRemoteConfig runs; then follow the
 * defaults, FetchDataAsync, FetchComplete, activation and CopyRemoteValues. A failed check or
 * fetch ends the chain at that point, with no retry here. The log methods stand apart from it:
 * they do not test readyToWakeUp and hand their event to the service at once.
 */
#include "game/analytics/handle_fire_base.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "game/analytics/firebase_remote_data.hpp"
#include "game/core/i_sleeper_registry.hpp"
#include "services/services.hpp"

namespace {
constexpr float InitializeDelaySeconds = 0.5f;

// Builds the parameter list for the level events. Values are text, so level 3 is sent as "3" and
// not as a number.
std::vector<AnalyticsParameter> Strings(std::initializer_list<std::pair<const char*, std::string>> pairs) {
    std::vector<AnalyticsParameter> out;
    for (const auto& [name, value] : pairs) out.push_back({name, value});
    return out;
}

std::string Trim(const std::string& text) {
    // Takes an unsigned char because std::isspace is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(text.begin(), text.end(), blank);
    // The search runs from the back, and base() turns its result into the position just past the
    // last non-blank. For " 30 " first is 1 and last is 3, giving "30". For blank text first is
    // the end and last the beginning, so the test below returns an empty string.
    auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

void HandleFireBase::Awake() {
    // Registration is skipped when the scene has no registry; the singleton step runs either way.
    if (ISleeperRegistry* startUp = ISleeperRegistry::Instance()) startUp->AssignAlarm(*this);
    Singleton<HandleFireBase>::Awake();
}

void HandleFireBase::Start() {
    Invoke([this] { Initialize(); }, InitializeDelaySeconds);
}

void HandleFireBase::Initialize() {
    // The reply may come after this object is gone, so the callback holds a Ref and tests it
    // before use. The remote configuration callbacks below follow the same pattern.
    Ref<HandleFireBase> self = this;
    Services::Analytics().CheckAndFixDependenciesAsync([self](DependencyStatus status) {
        if (!self) return;
        // Stored before the test, so the reason for a failure can still be read from the field.
        // After a failure readyToWakeUp keeps its value and the remote configuration is not
        // started.
        self->dependencyStatus = status;
        if (status != DependencyStatus::Available) {
            Debug::LogError("Could not resolve all Firebase dependencies: " + DependencyStatusName(status));
            return;
        }
        IAnalytics& analytics = Services::Analytics();
        analytics.SetAnalyticsCollectionEnabled(true);
        analytics.SetUserProperty("sign_up_method", "Google");
        self->InitRemoteConfig();
        // Set once the remote configuration has been started, not once it has finished. Code that
        // runs after the wake-up may therefore still read the class values of FirebaseRemoteData.
        self->readyToWakeUp = true;
    });
}

// Callers build the whole text before `debug` is tested, so a switched-off line still costs its
// string work.
void HandleFireBase::DebugLog(const std::string& text) const {
    if (debug) Debug::Log(text);
}

void HandleFireBase::LogEventWithString(const std::string& eventName) {
    DebugLog("FIREBASE EVENT : " + eventName);
    Services::Analytics().LogEvent(eventName, {});
}

void HandleFireBase::LogEventWithParameterString(const std::string& eventName, const std::string& paramKey,
                                                 const std::string& paramValue) {
    DebugLog("FIREBASE EVENT : " + eventName + " / paramKey:" + paramKey + " / paramValue:" + paramValue);
    Services::Analytics().LogEvent(eventName, {{paramKey, paramValue}});
}

void HandleFireBase::LogEventWithParameterString(const std::string& eventName, const std::string& paramKey1,
                                                 const std::string& paramValue1, const std::string& paramKey2,
                                                 const std::string& paramValue2) {
    Services::Analytics().LogEvent(eventName, {{paramKey1, paramValue1}, {paramKey2, paramValue2}});
}

void HandleFireBase::LogEventWithParameterArray(const std::string& eventName,
                                                const std::vector<AnalyticsParameter>& param) {
    Services::Analytics().LogEvent(eventName, param);
}

void HandleFireBase::LogEventStart(int level) {
    Services::Analytics().LogEvent("level_start", Strings({{"level", std::to_string(level)}}));
}

void HandleFireBase::LogEventStart(int level, int current_gold) {
    DebugLog("FIREBASE EVENT START level:" + std::to_string(level) + " / current_gold:" + std::to_string(current_gold));
    Services::Analytics().LogEvent(
        "level_start", Strings({{"level", std::to_string(level)}, {"current_gold", std::to_string(current_gold)}}));
}

void HandleFireBase::LogEventStart(int level, int current_gold, const std::string& playType) {
    DebugLog("FIREBASE EVENT START level:" + std::to_string(level) + " / current_gold:" + std::to_string(current_gold) +
             " / playType:" + playType);
    Services::Analytics().LogEvent("level_start", Strings({{"level", std::to_string(level)},
                                                           {"current_gold", std::to_string(current_gold)},
                                                           {"play_type", playType}}));
}

void HandleFireBase::LogEventComplete(int level, int timeplayed) {
    DebugLog("FIREBASE EVENT Complete level:" + std::to_string(level) + " / timeplayed:" + std::to_string(timeplayed));
    Services::Analytics().LogEvent(
        "level_complete", Strings({{"level", std::to_string(level)}, {"timeplayed", std::to_string(timeplayed)}}));
}

void HandleFireBase::LogEventComplete(int level, int timeplayed, const std::string& playType) {
    DebugLog("FIREBASE EVENT Complete level:" + std::to_string(level) + " / timeplayed:" + std::to_string(timeplayed) +
             "/ playType:" + playType);
    Services::Analytics().LogEvent("level_complete", Strings({{"level", std::to_string(level)},
                                                              {"timeplayed", std::to_string(timeplayed)},
                                                              {"play_type", playType}}));
}

void HandleFireBase::LogEventFail(int level, int failcount) {
    Debug::Log("FIREBASE EVENT Fail level:" + std::to_string(level) + " / failcount:" + std::to_string(failcount));
    Services::Analytics().LogEvent(
        "level_fail", Strings({{"level", std::to_string(level)}, {"failcount", std::to_string(failcount)}}));
}

// Its line goes through DebugLog and so depends on `debug`, unlike that of the two-argument form.
void HandleFireBase::LogEventFail(int level, int failcount, const std::string& playType) {
    DebugLog("FIREBASE EVENT Fail level:" + std::to_string(level) + " / failcount:" + std::to_string(failcount) +
             "/ playType:" + playType);
    Services::Analytics().LogEvent(
        "level_fail",
        Strings({{"level", std::to_string(level)}, {"failcount", std::to_string(failcount)}, {"play_type", playType}}));
}

void HandleFireBase::InitRemoteConfig() {
    Ref<HandleFireBase> self = this;
    // The defaults are text because they are read back through the same parsers as fetched values.
    // They go to the service, not to FirebaseRemoteData, which changes only in CopyRemoteValues;
    // after a failed fetch the "2" for the rating level is therefore not copied. The fetch waits
    // for the callback, so the defaults are in place first.
    Services::RemoteConfig().SetDefaultsAsync({{INTER_AD_PUSH_CLICK_ON_OFF, "false"},
                                               {INTER_ADS_TIME, "30"},
                                               {USE_OPEN_ADS, "false"},
                                               {OPEN_ADS_TIME, "30"},
                                               {RATE_OFF, "false"},
                                               {LEVEL_SHOW_RATE, "2"}},
                                              [self] {
                                                  if (self) self->FetchDataAsync();
                                              });
}

void HandleFireBase::FetchDataAsync() {
    Ref<HandleFireBase> self = this;
    Services::RemoteConfig().FetchAsync(0.0, [self] {
        if (self) self->FetchComplete();
    });
}

void HandleFireBase::FetchComplete() {
    // The fetch callback carries no result, so success has to be asked for here. Any other status
    // skips activation and copying, and the values in use stay as they were.
    if (Services::RemoteConfig().GetLastFetchStatus() != LastFetchStatus::Success) return;
    Ref<HandleFireBase> self = this;
    // Fetched values can be read through GetValue only after activation, so the copy waits for
    // this callback.
    Services::RemoteConfig().ActivateAsync([self] {
        if (self) self->CopyRemoteValues();
    });
}

// Copying stops at the first value that cannot be read; the fields before it keep their new values.
void HandleFireBase::CopyRemoteValues() {
    // The order of these lines decides what survives a bad value. If OPEN_ADS_TIME holds "abc",
    // the first two fields are already new, while the open-ad time and the three after it keep
    // their old values. Each text is parsed before its setter runs, so a bad one never reaches a
    // field.
    try {
        FirebaseRemoteData::SetInterAdsTime(FirebaseToInt(INTER_ADS_TIME));
        FirebaseRemoteData::SetUseOpenAds(FirebaseToBool(USE_OPEN_ADS));
        FirebaseRemoteData::SetOpenAdsTime(FirebaseToInt(OPEN_ADS_TIME));
        FirebaseRemoteData::SetRateOff(FirebaseToBool(RATE_OFF));
        FirebaseRemoteData::SetLevelShowRate(FirebaseToInt(LEVEL_SHOW_RATE));
        FirebaseRemoteData::SetPushInterClick(FirebaseToBool(INTER_AD_PUSH_CLICK_ON_OFF));
    } catch (const std::invalid_argument& e) {
        // The exception ends here and does not escape into the service's callback; the values are
        // not listed after a partial copy.
        Debug::LogWarning(std::string("A remote configuration value cannot be read: ") + e.what());
        return;
    }
    DisplayData();
}

// Reads FirebaseRemoteData and not the service, so the lines show what the game will use. They
// appear only with `debug` on.
void HandleFireBase::DisplayData() const {
    DebugLog(std::string("FBDT ") + INTER_ADS_TIME + " " + std::to_string(FirebaseRemoteData::INTER_ADS_TIME()));
    DebugLog(std::string("FBDT ") + USE_OPEN_ADS + " " + TrueFalse(FirebaseRemoteData::USE_OPEN_ADS()));
    DebugLog(std::string("FBDT ") + OPEN_ADS_TIME + " " + std::to_string(FirebaseRemoteData::OPEN_ADS_TIME()));
    DebugLog(std::string("FBDT ") + RATE_OFF + " " + TrueFalse(FirebaseRemoteData::RATE_OFF()));
    DebugLog(std::string("FBDT ") + LEVEL_SHOW_RATE + " " + std::to_string(FirebaseRemoteData::LEVEL_SHOW_RATE()));
    DebugLog(std::string("FBDT ") + INTER_AD_PUSH_CLICK_ON_OFF + " " +
             TrueFalse(FirebaseRemoteData::INTER_AD_PUSH_CLICK_ON_OFF()));
}

std::string HandleFireBase::FirebaseToString(const std::string& key) {
    return Trim(Services::RemoteConfig().GetValue(key));
}

int HandleFireBase::FirebaseToInt(const std::string& key) {
    const std::string text = FirebaseToString(key);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number that fits an int. "30" gives 30 and "-5" gives -5; "30s"
    // stops at the "s", "+5" is not accepted by from_chars, and "99999999999" is out of range, so
    // these three throw, as does an empty text.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw std::invalid_argument("\"" + key + "\" = \"" + text + "\" is not a whole number");
    return value;
}

bool HandleFireBase::FirebaseToBool(const std::string& key) {
    // Trimmed and lowered first, so " TRUE" counts as true. Other spellings such as "1" or "yes"
    // throw and are not taken as false.
    const std::string text = Lower(FirebaseToString(key));
    if (text == "true") return true;
    if (text == "false") return false;
    throw std::invalid_argument("\"" + key + "\" = \"" + text + "\" is not true or false");
}
