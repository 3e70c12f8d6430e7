#pragma once
// Reads a service's JSON file from the data folder.
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

enum class DataFileState { Read, Missing, Unreadable };

struct DataFile {
    DataFileState state = DataFileState::Missing;
    nlohmann::json content;

    // A missing file is no error; one that cannot be read (not a regular file, over 1 MiB) or is not
    // a JSON object is reported as a warning.
    static DataFile Read(const std::string& fileName);

    // The member `key` of `object` when it is there with T's kind (text, true or false, a whole
    // number for int, any number for double); nothing otherwise.
    template <typename T>
    static std::optional<T> Member(const nlohmann::json& object, const char* key) {
        auto it = object.find(key);
        if (it == object.end()) return std::nullopt;
        bool fits = false;
        if constexpr (std::is_same_v<T, std::string>) fits = it->is_string();
        else if constexpr (std::is_same_v<T, bool>) fits = it->is_boolean();
        else if constexpr (std::is_integral_v<T>) fits = it->is_number_integer();
        else fits = it->is_number();
        if (!fits) return std::nullopt;
        return it->get<T>();
    }
};
