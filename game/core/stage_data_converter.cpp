/*
 * Explicitly instantiates the converter for a list of stages, not for a single StageData.
 */
#include "game/core/stage_data_converter.hpp"

#include "game/core/json_converter_impl.hpp"

template class JsonConverter<std::vector<StageData>>;
