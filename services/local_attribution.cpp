/*
 * Records attribution events as JSON lines; the constructor reads the initialised switch once, so
 * later edits to services.json do not affect it.
 */
#include "services/local_attribution.hpp"

#include "services/service_settings.hpp"

LocalAttribution::LocalAttribution() : initialised(ServiceSettings::Read().attributionInitialised) {
    if (initialised) file.Append({{"client_started", true}});
}

void LocalAttribution::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    file.Append({{"event", name}, {"values", nlohmann::json(values)}});
}
