/*
 * Serialises a LevelData by passing it to a temporary LevelConverter.
 */
#include "game/core/level_data.hpp"

#include "game/core/level_converter.hpp"

std::string LevelData::toJson() const { return LevelConverter().createJSONText(*this); }
