#pragma once
// The attribution-analytics service: whether its client has started, and named events with a map
// of text values.
#include <map>
#include <string>

class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual bool IsInitialized() const = 0;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};
