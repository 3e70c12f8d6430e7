#pragma once
#include "game/core/json_converter.hpp"
#include "game/core/level_data.hpp"

// One LevelData record (LevelData::toJson).
class LevelConverter : public JsonConverter<LevelData> {};
