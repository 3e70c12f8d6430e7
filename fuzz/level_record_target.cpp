/*
 * Runs the level tool's add command on a fresh two-level file, with the input as the record, and
 * judges the outcome by the exit code. Code 1 must leave the level file exactly as it was. Code 0
 * must leave no temporary file and a readable list of three levels in order, and any other code is
 * a failure in itself.
 */
#include "fuzz/level_record_target.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/debug.hpp"
#include "engine/core/text_resources.hpp"
#include "fuzz/scratch_folder.hpp"
#include "game/core/game_system.hpp"
#include "game/core/json_read_error.hpp"
#include "tools/levels_command.hpp"

namespace fs = std::filesystem;

namespace {
// Two levels, 1 and 5, so a new record lands before, between or after them.
constexpr const char* kLevelFile =
    R"([{"Level":1,"Map":0,"PlayerTankPosition":{"x":-7.0,"y":0.0,"z":0.0},"LevelData":{"Projectiles":[],)"
    R"("Enemies":[{"prefabPath":"Prefabs/Enemy/Enemy","transform":{"position":{"x":6.0,"y":2.0,"z":0.0},)"
    R"("rotation":{"x":0.0,"y":0.0,"z":90.0},"scale":{"x":1.0,"y":1.0,"z":1.0}},"isEnable":true}],"Grid":[],)"
    R"("Lasers":[],"UIObjectList":[]},"StageData":[{"StageNumber":1,"monsters":[{"prefabPath":"Prefabs/Enemy/Enemy",)"
    R"("transform":{"position":{"x":6.0,"y":2.0,"z":0.0},"rotation":{"x":0.0,"y":0.0,"z":90.0},)"
    R"("scale":{"x":1.0,"y":1.0,"z":1.0}},"isEnable":true}],"projectile":[],"DestroyOnRoundStart":[]}]},)"
    R"({"Level":5,"Map":1}])"
    "\n";
}  // namespace

std::string FuzzLevelRecord(std::string_view input) {
    static const ScratchFolder scratch("record");
    // One folder serves every input of the process, so the level file and any temporary left by
    // the previous input have to go first.
    scratch.Empty();
    const fs::path levelFile = scratch.Path() / "dat.txt";
    const fs::path record = scratch.Path() / "record.json";
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // command reads it.
    std::ofstream(levelFile) << kLevelFile;
    std::ofstream(record, std::ios::binary).write(input.data(), static_cast<long>(input.size()));

    LogCapture quiet;
    std::ostringstream out, err;
    const int code = RunLevelsCommand({"add", record.string(), "--levels", levelFile.string()}, out, err);
    const std::string after = TextResources::ReadFile(levelFile).value_or("");
    if (code != 0 && code != 1) return "levels add exits with " + std::to_string(code) + ": " + err.str();
    // A level file that is gone or unreadable gives an empty text here, which also counts as
    // changed.
    if (code == 1) return after == kLevelFile ? "" : "a refused record changed the level file";
    if (!TextResources::TemporariesOf(levelFile).empty()) return "levels add left its temporary file";
    std::optional<std::vector<SceneData>> levels;
    try {
        levels = GameSystem::SceneListConverter().getObjectfromText(after);
    } catch (const JsonReadError& e) {
        return std::string("the level file levels add wrote does not read: ") + e.what();
    }
    // Two levels and the new one make three; an accepted record that replaced level 5 would leave
    // two and fail here.
    if (!levels || levels->size() != 3) return "the level file levels add wrote does not hold three levels";
    // Equal neighbours pass: 1, 5, 5 is in order, 1, 5, 3 is not.
    for (size_t i = 1; i < levels->size(); ++i)
        if (levels->at(i - 1).Level > levels->at(i).Level) return "levels add wrote the levels out of order";
    return "";
}
