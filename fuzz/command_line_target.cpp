/*
 * Splits the input into words, parses them and returns the first broken rule as text, or an empty
 * string if none broke. A command line refused with an error counts as handled. Level tool
 * commands other than add are then run, with their output kept in memory, and their exit code is
 * checked.
 */
#include "fuzz/command_line_target.hpp"

#include <sstream>

#include "app/command_line.hpp"
#include "tools/levels_command.hpp"

namespace {
// Words beyond this count are dropped, which bounds the work for one input.
constexpr size_t kMostWords = 64;

std::vector<std::string> Words(std::string_view input) {
    std::vector<std::string> words;
    size_t start = 0;
    // The <= lets a trailing NUL yield a last empty word: "a" and a NUL give "a" and "". An empty
    // input gives one empty word.
    while (start <= input.size() && words.size() < kMostWords) {
        size_t end = input.find('\0', start);
        if (end == std::string_view::npos) end = input.size();
        words.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// An option's name in the value's place: a forgotten value, never a file of that name.
bool IsOptionName(const std::string& word) { return word.starts_with("--") || word == "-h"; }
}  // namespace

std::string FuzzCommandLine(std::string_view input) {
    const std::vector<std::string> words = Words(input);
    CommandLine cl = ParseCommandLine(words);
    if (!cl.error.empty()) return "";
    for (const std::string* value : {&cl.dataDir, &cl.levelsFile, &cl.logFile, &cl.screenshot})
        if (IsOptionName(*value)) return "an option took the option '" + *value + "' as its value";
    if (cl.level && *cl.level < 1) return "a level below 1 was taken";
    if (cl.frames && *cl.frames < 0) return "a negative frame count was taken";
    if (cl.campaign && *cl.campaign < 1) return "a campaign of no levels was taken";
    if (cl.campaign && cl.level) return "a campaign and a single level were both taken";
    // The level tool's words: only the commands that read (add would write files the input names).
    if (cl.levelsCommand && !cl.levelsCommand->empty() && cl.levelsCommand->front() != "add") {
        std::ostringstream out, err;
        const int code = RunLevelsCommand(*cl.levelsCommand, out, err);
        // Exit codes 0, 1 and 2 are accepted; anything else is reported.
        if (code < 0 || code > 2) return "the level tool exits with " + std::to_string(code);
    }
    return "";
}
