#pragma once
// The analytics client as the match uses it: the three level events and the speed change. Until
// the analytics service is wired in, the wrappers only write their log lines; no event leaves the
// game.
#include <string>

#include "game/core/singleton.hpp"

class HandleFireBase : public Singleton<HandleFireBase> {
public:
    // When false, the lines that go through DebugLog are not written.
    bool debug = false;

    void DebugLog(const std::string& text) const;
    // `eventName` with two parameters; no log line.
    virtual void LogEventWithParameterString(const std::string& eventName, const std::string& paramKey1,
                                             const std::string& paramValue1, const std::string& paramKey2,
                                             const std::string& paramValue2);
    // "level_start" with "level".
    void LogEventStart(int level);
    // "level_complete" with "level" and "timeplayed" (whole seconds).
    void LogEventComplete(int level, int timeplayed);
    // "level_fail" with "level" and "failcount"; its line is written whatever `debug` says.
    void LogEventFail(int level, int failcount);
};
