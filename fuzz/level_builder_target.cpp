#include "fuzz/level_builder_target.hpp"

#include "content/content.hpp"
#include "engine/core/app_paths.hpp"
#include "engine/core/core.hpp"
#include "engine/core/player_prefs.hpp"
#include "fuzz/checked_level_file.hpp"
#include "fuzz/scratch_folder.hpp"
#include "game/core/game_system.hpp"
#include "game/match/match_runner.hpp"

namespace {
// Enough frames for every component to start and for the first physics and navigation steps.
constexpr int kFrames = 5;
// A level file of many levels builds the same code again and again; a few show as much.
constexpr size_t kLevelsBuilt = 3;
}  // namespace

std::string FuzzLevelBuilder(std::string_view input) {
    // What a played level saves goes to a data folder of its own, never the player's.
    static const ScratchFolder data("level-builder");
    AppPaths::SetDataFolder(data.Path());
    PlayerPrefs::Load(data.Path());
    LogCapture quiet;
    // The checker builds each level's arena to test its places, so the content is there first.
    Engine engine;
    RegisterContent();
    const CheckedLevelFile file(input);
    if (!file.readable) return file.CheckerPassesUnreadable();
    if (!file.levels) return "";
    // The game plays what it reads, checked or not: a level the checker refuses may be refused by
    // the builder too, but never brings the game down.
    GameSystem::SceneDatas = file.levels;
    for (size_t i = 0; i < file.levels->size() && i < kLevelsBuilt; ++i) {
        if (!StartDataLevel(file.levels->at(i).Level))
            return file.checkerPasses ? "a level the checker passes cannot be started" : "";
        engine.RunFrames(kFrames);
    }
    return "";
}
