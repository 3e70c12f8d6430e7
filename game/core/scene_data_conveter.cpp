/*
 * Explicitly instantiates the converter for a whole SceneData level record.
 */
#include "game/core/scene_data_conveter.hpp"

#include "game/core/json_converter_impl.hpp"

template class JsonConverter<SceneData>;
