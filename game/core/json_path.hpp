#pragma once
// Where a value sits in a JSON document, as "$[0].LevelData.Enemies[2]". Nodes live on the
// reader's stack and point at their parent, so no text is built unless a problem is reported.
#include <string>
#include <string_view>

struct JsonPath {
    const JsonPath* parent = nullptr;
    std::string_view key;
    long index = -1;

    JsonPath Member(std::string_view name) const { return {this, name, -1}; }
    JsonPath Element(long position) const { return {this, {}, position}; }
    std::string ToString() const;
};
