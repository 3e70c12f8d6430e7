/*
 * Instantiates the LevelData converter once, so its users need only the declarations.
 */
#include "game/core/level_converter.hpp"

#include "game/core/json_converter_impl.hpp"

template class JsonConverter<LevelData>;
