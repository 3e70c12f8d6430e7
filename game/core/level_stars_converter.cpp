/*
 * Explicitly instantiates the LevelStars converter, giving other translation units code to link
 * against.
 */
#include "game/core/level_stars_converter.hpp"

#include "game/core/json_converter_impl.hpp"

template class JsonConverter<LevelStars>;
