#pragma once
// One level file's text as the game reads it and as the level checker judges it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/scene_data.hpp"

struct CheckedLevelFile {
    explicit CheckedLevelFile(std::string_view text);

    // False when the game's reader refuses the text; `readError` says why.
    bool readable = false;
    std::string readError;
    // The levels read (none for an empty text or "null", which the game takes as no levels).
    std::optional<std::vector<SceneData>> levels;
    // The checker found no error (warnings allowed).
    bool checkerPasses = false;

    // "" unless the checker passes a text the game cannot read.
    std::string CheckerPassesUnreadable() const;
};
