#pragma once
// The stars earned on one level, kept in stored settings as compact JSON under StoredKey(level).
#include <string>
#include <tuple>

#include "game/core/json_field.hpp"

struct LevelStars {
    int Level = 0;
    bool Star1 = false;
    bool Star2 = false;
    bool Star3 = false;

    // "Level {0} Star" with the level number.
    static std::string StoredKey(int level);

    static constexpr auto JsonFields() {
        return std::tuple{JsonMember("Level", &LevelStars::Level), JsonMember("Star1", &LevelStars::Star1),
                          JsonMember("Star2", &LevelStars::Star2), JsonMember("Star3", &LevelStars::Star3)};
    }
};
