/*
 * Composes the message handed to std::runtime_error and keeps its parts for callers to query.
 */
#include "game/core/json_read_error.hpp"

// The base is initialised before the members, so the message is complete before path and problem
// are moved from.
JsonReadError::JsonReadError(std::string path, std::string problem)
    : std::runtime_error(path + ": " + problem), path_(std::move(path)), problem_(std::move(problem)) {}

JsonReadError::JsonReadError(int line, int column, std::string problem)
    : std::runtime_error("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + problem),
      line_(line),
      column_(column),
      problem_(std::move(problem)) {}
