#pragma once
// Every object placed in a data level's arena.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/core/g_object.hpp"
#include "game/core/json_field.hpp"
#include "game/core/laser_data.hpp"
#include "game/core/ui_object.hpp"

struct LevelData {
    // Pickups and laser emitters, placed once.
    std::optional<std::vector<GObject>> Projectiles = std::vector<GObject>{};
    // Enemy tanks, built once for every stage that lists them.
    std::optional<std::vector<GObject>> Enemies = std::vector<GObject>{};
    // The arena's other pieces (walls, crates), placed once.
    std::optional<std::vector<GObject>> Grid = std::vector<GObject>{};
    std::optional<std::vector<LaserData>> Lasers = std::vector<LaserData>{};
    // Not used by the builder; always empty in level files.
    std::optional<std::vector<UIObject>> UIObjectList = std::vector<UIObject>{};

    // The record's JSON text through LevelConverter.
    std::string toJson() const;

    static constexpr auto JsonFields() {
        return std::tuple{JsonMember("Projectiles", &LevelData::Projectiles),
                          JsonMember("Enemies", &LevelData::Enemies), JsonMember("Grid", &LevelData::Grid),
                          JsonMember("Lasers", &LevelData::Lasers),
                          JsonMember("UIObjectList", &LevelData::UIObjectList)};
    }
};
