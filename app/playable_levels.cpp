/*
 * Merges the hand-built levels with those of the level file into one list of numbers. A file that
 * cannot be read or parsed ends the call without a list, so the hand-built levels are not returned
 * alone.
 */
#include "app/playable_levels.hpp"

#include <algorithm>
#include <filesystem>

#include "content/ui/loading_curtain.hpp"
#include "engine/core/text_resources.hpp"
#include "game/core/game_system.hpp"
#include "game/core/json_read_error.hpp"

std::optional<std::vector<int>> PlayableLevels(const std::string& levelsFile, std::string* error) {
    const std::filesystem::path file = levelsFile.empty() ? GameSystem::LevelFile() : std::filesystem::path(levelsFile);
    std::optional<std::string> text = TextResources::ReadFile(file, error);
    if (!text) return std::nullopt;
    std::optional<std::vector<SceneData>> records;
    try {
        records = GameSystem::SceneListConverter().getObjectfromText(*text);
    } catch (const JsonReadError& e) {
        if (error) *error = file.string() + ": " + e.what();
        return std::nullopt;
    }
    std::vector<int> levels = LoadingCurtain::HandBuiltLevels;
    if (records)
        for (const SceneData& record : *records) levels.push_back(record.Level);
    std::sort(levels.begin(), levels.end());
    // Unique drops only adjacent repeats, hence the sort first: 7, 3, 7 becomes 3, 7, 7 and then
    // 3, 7.
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}
