#pragma once
// One key and one value of an attribution event.
#include <string>

class AppsflyerParams {
public:
    AppsflyerParams() = default;
    AppsflyerParams(std::string key, std::string value) : key(std::move(key)), value(std::move(value)) {}
    const std::string& Key() const { return key; }
    const std::string& Value() const { return value; }

private:
    std::string key;
    std::string value;
};
