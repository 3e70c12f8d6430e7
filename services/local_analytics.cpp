/*
 * Turns analytics calls into JSON objects appended to a single file, and answers the dependency
 * check through the ServiceEvents queue instead of calling back from inside the call.
 */
#include "services/local_analytics.hpp"

#include "services/service_events.hpp"
#include "services/service_settings.hpp"

void LocalAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer) {
    DependencyStatus status = DependencyStatusFromName(ServiceSettings::Read().analyticsDependencies);
    // The status is read before posting and captured by value, so a later change to services.json
    // does not alter an answer already queued.
    ServiceEvents::Post([answer = std::move(answer), status] { answer(status); });
}

void LocalAnalytics::SetAnalyticsCollectionEnabled(bool enabled) { file.Append({{"collection_enabled", enabled}}); }

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    file.Append({{"user_property", name}, {"value", value}});
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::json params = nlohmann::json::array();
    for (const AnalyticsParameter& p : parameters)
        std::visit([&](const auto& value) { params.push_back(nlohmann::json::array({p.name, value})); }, p.value);
    file.Append({{"event", name}, {"params", params}});
}
