#pragma once
// Reads a service's JSON file from the data folder.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

enum class DataFileState { Read, Missing, Unreadable };

struct DataFile {
    DataFileState state = DataFileState::Missing;
    nlohmann::json content;

    // A missing file is no error; one that is not a JSON object is reported as a warning.
    static DataFile Read(const std::string& fileName);
};
