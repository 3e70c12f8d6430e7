#pragma once
// The typed JSON front for one record type: each record that goes to or from text has a tiny
// subclass that fixes T (LevelStarsConverter, SceneDataConveter, ...). The member definitions
// are in json_converter_impl.hpp, instantiated once in each subclass's source file.
#include <optional>
#include <string>
#include <string_view>

template <class T>
class JsonConverter {
public:
    // Compact JSON, members in declared order, absent members left out. Throws JsonWriteError for a
    // value the reader could not take back (a number that is not finite, a UIObject).
    std::string createJSONText(const T& Object) const;
    // Nothing for an empty text or "null"; throws JsonReadError for malformed text or a member of the
    // wrong type.
    std::optional<T> getObjectfromText(std::string_view t) const;
};
