#pragma once
// The stand-ins' switches, from services.json in the data folder (every key optional):
//   {"analytics_dependencies": "Available", "attribution_initialised": true}
// "analytics_dependencies" names the answer of the analytics dependency check (any other status
// name makes it fail).
#include <string>

struct ServiceSettings {
    std::string analyticsDependencies = "Available";
    bool attributionInitialised = true;

    static ServiceSettings Read();
};
