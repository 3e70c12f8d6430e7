#pragma once
// The attribution stand-in: every event goes, in order, as one JSON line into attribution.jsonl in
// the data folder: {"event":"af_inters_call_show","values":{}}, after a first line
// {"client_started":true} when the client starts. It reports itself started unless services.json
// says "attribution_initialised": false.
#include "services/i_attribution.hpp"
#include "services/json_lines_file.hpp"

class LocalAttribution : public IAttribution {
public:
    LocalAttribution();
    bool IsInitialized() const override { return initialised; }
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override;

private:
    bool initialised = true;
    JsonLinesFile file{"attribution.jsonl"};
};
