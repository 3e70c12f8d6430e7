#pragma once
// One data level: its number, arena base, the player's start, the placed objects and the stages.
#include <optional>
#include <tuple>
#include <vector>

#include "game/core/json_field.hpp"
#include "game/core/level_data.hpp"
#include "game/core/map_type.hpp"
#include "game/core/my_vector3.hpp"
#include "game/core/stage_data.hpp"

struct SceneData {
    // The registry's key.
    int Level = 0;
    MapType Map = MapType::Medium;
    std::optional<MyVector3> PlayerTankPosition = MyVector3(0, 0, 0);
    std::optional<::LevelData> LevelData = ::LevelData();
    // The stages in play order.
    std::optional<std::vector<::StageData>> StageData = std::vector<::StageData>{};

    static constexpr auto JsonFields() {
        return std::tuple{JsonMember("Level", &SceneData::Level), JsonMember("Map", &SceneData::Map),
                          JsonMember("PlayerTankPosition", &SceneData::PlayerTankPosition),
                          JsonMember("LevelData", &SceneData::LevelData),
                          JsonMember("StageData", &SceneData::StageData)};
    }
};
