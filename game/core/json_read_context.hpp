#pragma once
// How the reader treats a problem: the game's reader throws at the first one; the level checker
// collects every one and reads on (the value in question keeps what it had).
#include <vector>

#include "game/core/json_read_error.hpp"

class JsonReadContext {
public:
    JsonReadContext() = default;
    explicit JsonReadContext(std::vector<JsonReadError>& sink) : problems(&sink) {}

    // Throws `error`, or records it when collecting.
    void Fail(JsonReadError error) const;
    bool collecting() const { return problems != nullptr; }

private:
    std::vector<JsonReadError>* problems = nullptr;
};
