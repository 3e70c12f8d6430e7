#pragma once
// Member definitions of JsonConverter<T>; include only where a converter is instantiated.
#include "game/core/json_converter.hpp"
#include "game/core/json_io.hpp"

template <class T>
std::string JsonConverter<T>::createJSONText(const T& Object) const {
    return JsonIO::WriteText(Object);
}

template <class T>
std::optional<T> JsonConverter<T>::getObjectfromText(std::string_view t) const {
    return JsonIO::ReadText<T>(t, JsonReadContext{});
}
