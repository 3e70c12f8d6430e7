#pragma once
#include "game/core/json_converter.hpp"
#include "game/core/scene_data.hpp"

// One level record.
class SceneDataConveter : public JsonConverter<SceneData> {};
