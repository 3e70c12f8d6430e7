#pragma once
// The analytics service a test drives by hand: events are recorded as "name k=v k=v", and the
// dependency check waits until the test answers it.
#include <string>
#include <vector>

#include "services/i_analytics.hpp"
#include "services/service_events.hpp"

class TestAnalytics : public IAnalytics {
public:
    std::vector<std::string> events;
    std::vector<std::vector<AnalyticsParameter>> parameters;
    bool collectionEnabled = false;
    std::vector<std::string> userProperties;
    int checks = 0;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer) override {
        ++checks;
        pendingAnswer = std::move(answer);
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        userProperties.push_back(name + "=" + value);
    }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& params) override {
        std::string line = name;
        for (const AnalyticsParameter& p : params) {
            line += " " + p.name + "=";
            if (auto* text = std::get_if<std::string>(&p.value)) line += *text;
            else line += std::to_string(std::get<double>(p.value));
        }
        events.push_back(line);
        parameters.push_back(params);
    }
    // Answers the pending dependency check at the start of the next frame.
    void AnswerDependencies(DependencyStatus status) {
        ServiceEvents::Post([answer = pendingAnswer, status] {
            if (answer) answer(status);
        });
    }

private:
    std::function<void(DependencyStatus)> pendingAnswer;
};
