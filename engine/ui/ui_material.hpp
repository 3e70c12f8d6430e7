#pragma once
// The per-image effect settings that stand in for a shader's: named keywords switched on or off and
// named float parameters. The image's drawing reads them (the shine band reads "SHINE_ON" and
// "_ShineLocation").
#include <map>
#include <set>
#include <string>

class UIMaterial {
public:
    void EnableKeyword(const std::string& keyword) { keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords.count(keyword) > 0; }
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    // `fallback` when the parameter was never set.
    float GetFloat(const std::string& name, float fallback = 0.f) const;

private:
    std::set<std::string> keywords;
    std::map<std::string, float> floats;
};
