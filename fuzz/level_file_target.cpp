/*
 * Reads the input as a level file, summarises its levels, then writes them, reads that text back
 * and writes it again, expecting the same text twice. Input the reader refuses is judged by what
 * the checker says of it, and input that gives no list ends without a complaint.
 */
#include "fuzz/level_file_target.hpp"

#include "fuzz/checked_level_file.hpp"
#include "game/core/game_system.hpp"
#include "game/core/json_read_error.hpp"
#include "game/core/json_write_error.hpp"
#include "tools/level_summary.hpp"

std::string FuzzLevelFile(std::string_view input) {
    const CheckedLevelFile file(input);
    if (!file.readable) return file.CheckerPassesUnreadable();
    if (!file.levels) return "";
    // The line is dropped; the call only runs the summary on each level.
    for (const SceneData& level : *file.levels) LevelSummary::Of(level).ToLine();

    const GameSystem::SceneListConverter converter;
    std::string written;
    try {
        written = converter.createJSONText(*file.levels);
    } catch (const JsonWriteError& e) {
        return std::string("levels the game reads cannot be written: ") + e.what();
    }
    std::optional<std::vector<SceneData>> reread;
    try {
        reread = converter.getObjectfromText(written);
    } catch (const JsonReadError& e) {
        return std::string("the written level file does not read back: ") + e.what();
    }
    if (!reread) return "the written level file reads back as no list";
    // Compares the two written texts, not the input, which may be laid out differently from what
    // the writer produces.
    if (converter.createJSONText(*reread) != written) return "the level file changes on a second write";
    return "";
}
