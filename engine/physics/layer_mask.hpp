#pragma once
// Names of the 32 object layers and masks built from them. The table starts with the engine's
// built-in names; the game adds its own with SetLayerName before building its templates.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class LayerMask {
public:
    static constexpr int LayerCount = 32;
    static constexpr uint32_t Everything = 0xFFFFFFFFu;

    // Index of the named layer, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Name of a layer; empty for an unnamed or out-of-range index.
    static std::string LayerToName(int layer);
    // Mask with one bit per named layer; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    // Names (or renames) a layer; false for an index outside 0..31.
    static bool SetLayerName(int layer, std::string name);
};
