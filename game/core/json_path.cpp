/*
 * Builds the text from the root down by recursing through the parents, which must all still be
 * alive.
 */
#include "game/core/json_path.hpp"

std::string JsonPath::ToString() const {
    if (!parent) return "$";
    std::string text = parent->ToString();
    if (index >= 0) return text + "[" + std::to_string(index) + "]";
    text += '.';
    text += key;
    return text;
}
