#pragma once
// One stage of a data level. Only the placements of the entries are used: monsters are matched to
// LevelData.Enemies by exactly equal transform, the other two lists to placed objects by position.
#include <optional>
#include <tuple>
#include <vector>

#include "game/core/g_object.hpp"
#include "game/core/json_field.hpp"

struct StageData {
    int StageNumber = 0;
    std::optional<std::vector<GObject>> monsters = std::vector<GObject>{};
    std::optional<std::vector<GObject>> projectile = std::vector<GObject>{};
    std::optional<std::vector<GObject>> DestroyOnRoundStart = std::vector<GObject>{};

    static constexpr auto JsonFields() {
        return std::tuple{JsonMember("StageNumber", &StageData::StageNumber),
                          JsonMember("monsters", &StageData::monsters),
                          JsonMember("projectile", &StageData::projectile),
                          JsonMember("DestroyOnRoundStart", &StageData::DestroyOnRoundStart)};
    }
};
