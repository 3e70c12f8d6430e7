#include "game/analytics/handle_fire_base.hpp"

void HandleFireBase::DebugLog(const std::string& text) const {
    if (debug) Debug::Log(text);
}

void HandleFireBase::LogEventWithParameterString(const std::string&, const std::string&, const std::string&,
                                                 const std::string&, const std::string&) {}

void HandleFireBase::LogEventStart(int) {}

void HandleFireBase::LogEventComplete(int level, int timeplayed) {
    DebugLog("FIREBASE EVENT Complete level:" + std::to_string(level) + " / timeplayed:" + std::to_string(timeplayed));
}

void HandleFireBase::LogEventFail(int level, int failcount) {
    Debug::Log("FIREBASE EVENT Fail level:" + std::to_string(level) + " / failcount:" + std::to_string(failcount));
}
