/*
 * Starts from the default switches and overrides each one that services.json supplies; when the
 * file could not be read, the defaults are returned unchanged.
 */
#include "services/service_settings.hpp"

#include "services/data_file.hpp"

ServiceSettings ServiceSettings::Read() {
    ServiceSettings settings;
    DataFile file = DataFile::Read("services.json");
    if (file.state != DataFileState::Read) return settings;
    const nlohmann::json& j = file.content;
    if (auto status = DataFile::Member<std::string>(j, "analytics_dependencies"))
        settings.analyticsDependencies = *status;
    if (auto initialised = DataFile::Member<bool>(j, "attribution_initialised"))
        settings.attributionInitialised = *initialised;
    return settings;
}
