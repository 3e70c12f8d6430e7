#pragma once
// A JSON text that the game's reader could not take: a syntax error (with line and column) or a
// member whose value has the wrong type (with its path).
#include <stdexcept>
#include <string>

class JsonReadError : public std::runtime_error {
public:
    // A value of the wrong type at `path` (as "$[0].Map").
    JsonReadError(std::string path, std::string problem);
    // Text that is not JSON; line and column count from 1.
    JsonReadError(int line, int column, std::string problem);

    bool isSyntaxError() const { return line_ > 0; }
    const std::string& path() const { return path_; }
    int line() const { return line_; }
    int column() const { return column_; }
    const std::string& problem() const { return problem_; }

private:
    std::string path_;
    int line_ = 0;
    int column_ = 0;
    std::string problem_;
};
