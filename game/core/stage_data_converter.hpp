#pragma once
#include <vector>

#include "game/core/json_converter.hpp"
#include "game/core/stage_data.hpp"

// A stage list.
class StageDataConverter : public JsonConverter<std::vector<StageData>> {};
