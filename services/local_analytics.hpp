#pragma once
// The analytics stand-in: every event goes, in order, as one JSON line into analytics.jsonl in the
// data folder: {"event":"level_start","params":[["level","7"]]} (a number parameter is written as a
// JSON number). The dependency check answers at the next frame with the status services.json names.
#include "services/i_analytics.hpp"
#include "services/json_lines_file.hpp"

class LocalAnalytics : public IAnalytics {
public:
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    JsonLinesFile file{"analytics.jsonl"};
};
