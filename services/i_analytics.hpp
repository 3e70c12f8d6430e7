#pragma once
// The analytics service: a dependency check answered later, collection on or off, user properties
// and named events with a list of parameters (text, or a number where an event needs one).
#include <functional>
#include <string>
#include <variant>
#include <vector>

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

// "Available", "UnavailableMissing", ...
std::string DependencyStatusName(DependencyStatus status);
// The status of a name; UnavailableOther for a name that is none.
DependencyStatus DependencyStatusFromName(const std::string& name);

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    // Checks (and where it can, fixes) what the service needs; `answer` runs on the main thread.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};
