#include "services/service_settings.hpp"

#include "services/data_file.hpp"

ServiceSettings ServiceSettings::Read() {
    ServiceSettings settings;
    DataFile file = DataFile::Read("services.json");
    if (file.state != DataFileState::Read) return settings;
    const nlohmann::json& j = file.content;
    if (auto it = j.find("analytics_dependencies"); it != j.end() && it->is_string())
        settings.analyticsDependencies = it->get<std::string>();
    if (auto it = j.find("attribution_initialised"); it != j.end() && it->is_boolean())
        settings.attributionInitialised = it->get<bool>();
    return settings;
}
