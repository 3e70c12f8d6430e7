#pragma once
// The attribution service a test drives by hand: events recorded by name, and a switch for
// whether its client reports itself started.
#include <map>
#include <string>
#include <vector>

#include "services/i_attribution.hpp"

class TestAttribution : public IAttribution {
public:
    bool initialised = true;
    std::vector<std::string> events;
    std::vector<std::map<std::string, std::string>> values;

    bool IsInitialized() const override { return initialised; }
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& v) override {
        events.push_back(name);
        values.push_back(v);
    }
};
