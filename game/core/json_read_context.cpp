/*
 * Throws the problem or appends it to the caller's list, in which case control returns to the
 * reader.
 */
#include "game/core/json_read_context.hpp"

void JsonReadContext::Fail(JsonReadError error) const {
    if (!problems) throw error;
    problems->push_back(std::move(error));
}
