#pragma once
// Appends one JSON value a line to a file of the data folder, flushed after each line so that a
// crash loses nothing already written. A file that cannot be opened is reported once in the log.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

class JsonLinesFile {
public:
    // `fileName` lies in the data folder current when the first line is written.
    explicit JsonLinesFile(std::string fileName) : fileName(std::move(fileName)) {}
    void Append(const nlohmann::json& line);

private:
    std::string fileName;
    bool reportedFailure = false;
};
