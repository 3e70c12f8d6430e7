/*
 * Runs the "levels" command line: it picks a subcommand, parses its options, makes sure an engine
 * with the game's content exists, and returns an exit code. RunLevelsCommand is the entry point
 * and hands over to List, Check or Add, or to a subcommand supplied by the caller. The three
 * built-in ones read their files through TextResources and turn expected failures into a message
 * and a code; what they throw beyond that is caught in RunLevelsCommand.
 */
#include "tools/levels_command.hpp"

#include <filesystem>
#include <optional>

#include "content/content.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/printable_text.hpp"
#include "engine/core/text_resources.hpp"
#include "game/core/game_system.hpp"
#include "game/core/json_io.hpp"
#include "game/core/json_read_error.hpp"
#include "game/core/scene_data_conveter.hpp"
#include "tools/folder_lock.hpp"
#include "tools/level_checker.hpp"
#include "tools/level_summary.hpp"

namespace {

// A non-empty error means parsing stopped early and the other fields may be incomplete, so it must
// be tested before they are used.
struct Options {
    std::vector<std::string> positional;
    std::string levelsFile;
    bool json = false;
    std::string error;
};

// Parsing starts at index 1 because args[0] is the subcommand's name. An option the subcommand
// does not allow falls through to the unknown option error.
Options ParseOptions(const std::vector<std::string>& args, bool allowLevels, bool allowJson) {
    Options o;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--levels" && allowLevels) {
            // A value that starts with a dash is taken for the next option, so "--levels --json"
            // is an error and not a file named "--json".
            if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1][0] == '-') o.error = "--levels needs a file";
            else o.levelsFile = args[++i];
        } else if (a == "--json" && allowJson) {
            o.json = true;
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" is too short to be an option and is kept as a positional argument.
            o.error = "unknown option '" + a + "'";
        } else {
            o.positional.push_back(a);
        }
        if (!o.error.empty()) break;
    }
    return o;
}

// Every line that may carry text from a file or the command line goes out through here.
void Say(std::ostream& to, const std::string& line) { to << PrintableText(line) << "\n"; }

int Usage(std::ostream& err, const std::string& why) {
    Say(err, "tank-battle levels: " + why);
    err << LevelsCommandHelp();
    return LevelsExitCode::Usage;
}

// An empty name means --levels was not given, and the game's own level file is used.
std::filesystem::path LevelFileOr(const std::string& given) {
    return given.empty() ? GameSystem::LevelFile() : std::filesystem::path(given);
}

std::string Where(const std::filesystem::path& file, const JsonReadError& e) { return file.string() + ": " + e.what(); }

int List(const Options& o, std::ostream& out, std::ostream& err) {
    if (!o.positional.empty()) return Usage(err, "list takes no file name (use --levels FILE)");
    const std::filesystem::path file = LevelFileOr(o.levelsFile);
    std::string error;
    std::optional<std::string> text = TextResources::ReadFile(file, &error);
    if (!text) {
        Say(err, "tank-battle levels list: " + error);
        return LevelsExitCode::Failed;
    }
    // Text that reads as no list at all leaves this empty; the command then prints no level lines,
    // or an empty list with --json, and still succeeds.
    std::optional<std::vector<SceneData>> levels;
    try {
        levels = GameSystem::SceneListConverter().getObjectfromText(*text);
    } catch (const JsonReadError& e) {
        Say(err, "tank-battle levels list: " + Where(file, e) + " (see 'levels check')");
        return LevelsExitCode::Failed;
    }
    std::vector<LevelSummary> summaries;
    if (levels)
        for (const SceneData& level : *levels) summaries.push_back(LevelSummary::Of(level));
    if (o.json) {
        out << JsonIO::WriteText(summaries) << "\n";
    } else {
        for (const LevelSummary& s : summaries) Say(out, s.ToLine());
    }
    return LevelsExitCode::Done;
}

int Check(const Options& o, std::ostream& out, std::ostream& err) {
    if (o.positional.size() != 1) return Usage(err, "check needs exactly one FILE");
    const std::filesystem::path file = o.positional[0];
    std::string error;
    std::optional<std::string> text = TextResources::ReadFile(file, &error);
    if (!text) {
        // Here an unreadable file is reported on the normal output, where the problems go too;
        // list and add send theirs to the error stream.
        Say(out, error);
        return LevelsExitCode::Failed;
    }
    std::vector<std::string> problems = LevelChecker::Check(*text);
    size_t warnings = 0;
    for (const std::string& p : problems) {
        Say(out, file.string() + ": " + p);
        warnings += LevelChecker::IsWarning(p) ? 1 : 0;
    }
    // Fewer warnings than problems means at least one is an error: 3 problems with 2 warnings
    // fail, 2 with 2 pass.
    if (warnings < problems.size()) return LevelsExitCode::Failed;
    if (warnings == 0) out << "ok\n";
    else out << "ok, with " << warnings << (warnings == 1 ? " warning\n" : " warnings\n");
    return LevelsExitCode::Done;
}

// The record is read and parsed before the lock is taken, so a bad record ends the command without
// touching the level file or its folder.
int Add(const Options& o, std::ostream& out, std::ostream& err) {
    if (o.positional.size() != 1) return Usage(err, "add needs exactly one RECORD.json");
    const std::filesystem::path recordFile = o.positional[0];
    const std::filesystem::path file = LevelFileOr(o.levelsFile);
    std::string error;
    std::optional<std::string> recordText = TextResources::ReadFile(recordFile, &error);
    if (!recordText) {
        Say(err, "tank-battle levels add: " + error);
        return LevelsExitCode::Failed;
    }
    std::optional<SceneData> record;
    try {
        record = SceneDataConveter().getObjectfromText(*recordText);
    } catch (const JsonReadError& e) {
        Say(err, "tank-battle levels add: " + Where(recordFile, e));
        return LevelsExitCode::Failed;
    }
    if (!record) {
        Say(err, "tank-battle levels add: " + recordFile.string() + " holds no level record");
        return LevelsExitCode::Failed;
    }

    // An add running at the same time would rewrite the file from what it read before this one's
    // write, and one of the two levels would be lost: the folder stays locked from the read to the write.
    const FolderLock lock(file.parent_path());
    // The lock is released when this function returns, on whichever path, so the steps below must
    // stay in this scope.
    if (!lock.Held()) {
        Say(err, "tank-battle levels add: " + lock.Error());
        return LevelsExitCode::Failed;
    }
    // This comes after the lock is held, so that another add working under the same lock cannot
    // have its temporary file removed halfway.
    TextResources::RemoveStaleTemporaries(file);
    // A level file that does not read is never rewritten: its levels would be lost.
    std::optional<std::vector<SceneData>> levels;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::optional<std::string> text = TextResources::ReadFile(file, &error);
        if (!text) {
            Say(err, "tank-battle levels add: " + error);
            return LevelsExitCode::Failed;
        }
        try {
            levels = GameSystem::SceneListConverter().getObjectfromText(*text);
        } catch (const JsonReadError& e) {
            Say(err, "tank-battle levels add: " + Where(file, e) + "; fix it first (see 'levels check')");
            return LevelsExitCode::Failed;
        }
    }
    // AddScene works on this shared list, so it must hold the file's levels first. A missing file,
    // or one holding no list, starts from an empty list. In a process that is already running the
    // game, this replaces the levels it has loaded.
    GameSystem::SceneDatas = levels ? std::move(levels) : std::vector<SceneData>{};
    // Copied out now because the record is moved into AddScene, and the messages below still need
    // its number.
    const int number = record->Level;
    switch (GameSystem::AddScene(std::move(*record), file, &error)) {
        case GameSystem::AddOutcome::Added:
            Say(out, "added level " + std::to_string(number) + " to " + file.string());
            return LevelsExitCode::Done;
        case GameSystem::AddOutcome::AlreadyPresent:
            Say(out, "level " + std::to_string(number) + " is already in " + file.string() + "; left unchanged");
            return LevelsExitCode::Failed;
        // Leaves the switch for the shared failure message below, which uses the error text
        // AddScene was given to fill.
        case GameSystem::AddOutcome::NotWritten: break;
    }
    Say(err, "tank-battle levels add: " + file.string() + " was not written: " + error);
    return LevelsExitCode::Failed;
}
}  // namespace

int RunLevelsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const std::vector<LevelsSubcommand>& more) {
    // With no subcommand the names are listed, including those in `more`, and the result is a
    // usage error; asking for help explicitly is a success.
    if (args.empty()) {
        std::string names = "list, check, add";
        for (const LevelsSubcommand& c : more) names += ", " + c.name;
        err << "tank-battle levels: which command? (" << names << ")\n" << LevelsCommandHelp(more);
        return LevelsExitCode::Usage;
    }
    const std::string& command = args[0];
    if (command == "help" || command == "--help" || command == "-h") {
        out << LevelsCommandHelp(more);
        return LevelsExitCode::Done;
    }
    // These are looked up before the built-in names, so one called "list" would replace the
    // built-in. They receive the arguments after their own name, parse them themselves, and run
    // before the engine setup below.
    for (const LevelsSubcommand& c : more)
        if (c.name == command) {
            try {
                return c.run(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
            } catch (const std::exception& e) {
                err << "tank-battle levels " << command << ": " << e.what() << "\n";
                return LevelsExitCode::Failed;
            }
        }
    const bool isList = command == "list", isCheck = command == "check", isAdd = command == "add";
    if (!isList && !isCheck && !isAdd) {
        err << "tank-battle levels: unknown command '" << command << "'\n" << LevelsCommandHelp(more);
        return LevelsExitCode::Usage;
    }
    // check takes its file as a positional argument, so it refuses --levels; only list accepts
    // --json.
    Options o = ParseOptions(args, !isCheck, isList);
    if (!o.error.empty()) return Usage(err, o.error);
    // Levels are read by the builder's rules, which look into the template store: a command run
    // on its own registers the game's content first.
    std::optional<Engine> engine;
    // An engine that is already running is reused along with its content. One made here lives in
    // the local optional, so it outlasts the subcommand and is destroyed on return.
    if (!Engine::HasCurrent()) {
        engine.emplace();
        RegisterContent();
    }
    try {
        if (isList) return List(o, out, err);
        if (isCheck) return Check(o, out, err);
        return Add(o, out, err);
    } catch (const std::exception& e) {
        Say(err, "tank-battle levels " + command + ": " + e.what());
        return LevelsExitCode::Failed;
    }
}

// The help texts in `more` are appended as they are, so each must bring its own indentation and
// line ends.
std::string LevelsCommandHelp(const std::vector<LevelsSubcommand>& more) {
    std::string extra;
    for (const LevelsSubcommand& c : more) extra += c.help;
    return "Level tool:\n"
           "  tank-battle levels list [--levels FILE] [--json]\n"
           "      one line per level: number, map, stages, enemies per stage, pickups, grid pieces, lasers\n"
           "      (FILE defaults to the game's level file)\n"
           "  tank-battle levels check FILE\n"
           "      reads FILE as the game does and reports every problem with its place: errors for what\n"
           "      cannot be played (a start inside a wall, an enemy out of reach, no stages, more than\n"
           "      500 objects), warnings for what is surely a mistake (a pickup out of reach, an\n"
           "      empty stage); prints \"ok\" and exits 0 when there is no error, exits 1 otherwise\n"
           "  tank-battle levels add RECORD.json [--levels FILE]\n"
           "      adds one level record and rewrites the level file in level order; a level that is\n"
           "      already there is left unchanged\n" +
           extra;
}
