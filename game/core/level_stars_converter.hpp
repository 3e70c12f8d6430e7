#pragma once
#include "game/core/json_converter.hpp"
#include "game/core/level_stars.hpp"

// The stored star records.
class LevelStarsConverter : public JsonConverter<LevelStars> {};
