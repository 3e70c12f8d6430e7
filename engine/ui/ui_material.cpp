/*
 * Looks a parameter up without inserting it, so reading never adds an entry.
 */
#include "engine/ui/ui_material.hpp"

float UIMaterial::GetFloat(const std::string& name, float fallback) const {
    auto it = floats.find(name);
    return it == floats.end() ? fallback : it->second;
}
