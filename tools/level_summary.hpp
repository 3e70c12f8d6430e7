#pragma once
// What one data level holds, as "levels list" shows it.
#include <string>
#include <tuple>
#include <vector>

#include "game/core/json_field.hpp"
#include "game/core/scene_data.hpp"

struct LevelSummary {
    int Level = 0;
    int Map = 0;
    int Stages = 0;
    // Enemy tanks each stage builds (LevelData.Enemies entries its monsters list).
    std::vector<int> EnemiesPerStage;
    int Pickups = 0;
    int Grid = 0;
    // Placed laser emitters (pickups whose template name contains "Laser").
    int Lasers = 0;

    static LevelSummary Of(const SceneData& level);
    // "level 1  map Small  stages 2  enemies 2,3  pickups 4  grid 24  lasers 1"
    std::string ToLine() const;

    static constexpr auto JsonFields() {
        return std::tuple{JsonMember("Level", &LevelSummary::Level),
                          JsonMember("Map", &LevelSummary::Map),
                          JsonMember("Stages", &LevelSummary::Stages),
                          JsonMember("EnemiesPerStage", &LevelSummary::EnemiesPerStage),
                          JsonMember("Pickups", &LevelSummary::Pickups),
                          JsonMember("Grid", &LevelSummary::Grid),
                          JsonMember("Lasers", &LevelSummary::Lasers)};
    }
};
