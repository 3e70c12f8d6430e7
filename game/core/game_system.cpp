/*
 * Start and LoadData fill the static level registry from the JSON level file through
 * ReadLevelFile, GetScene searches it, and AddScene extends it and writes it back. LevelFile picks
 * the path for reading and for the one-argument AddScene, so UseLevelFile has to run before the
 * load it is meant to affect. Awake and Start also set the frame settings and the first-run game
 * speed.
 */
#include "game/core/game_system.hpp"

#include <algorithm>

#include "engine/core/application.hpp"
#include "engine/core/player_prefs.hpp"
#include "engine/core/text_resources.hpp"
#include "game/core/json_converter_impl.hpp"

// Instantiates the converter's members in this source file, where the implementation header is
// included.
template class JsonConverter<std::vector<SceneData>>;

SceneData* GameSystem::GetScene(int level) {
    if (!SceneDatas) return nullptr;
    for (SceneData& s : *SceneDatas)
        if (s.Level == level) return &s;
    return nullptr;
}

bool GameSystem::FindScene(int level) {
    bool found = GetScene(level) != nullptr;
    Debug::Log("Scene level " + std::to_string(level) + (found ? " founded" : " not found"));
    return found;
}

void GameSystem::AddScene(SceneData sceneData) {
    std::string error;
    // Only a failed write is reported here; for a level already present, FindScene has logged its
    // line.
    if (AddScene(std::move(sceneData), LevelFile(), &error) == AddOutcome::NotWritten)
        Debug::LogError("The level file was not rewritten: " + error);
}

GameSystem::AddOutcome GameSystem::AddScene(SceneData sceneData, const std::filesystem::path& levelFile,
                                            std::string* error) {
    if (FindScene(sceneData.Level)) return AddOutcome::AlreadyPresent;
    // The registry can be absent after a read, and push_back needs a list to work on.
    if (!SceneDatas) SceneDatas.emplace();
    SceneDatas->push_back(std::move(sceneData));
    // Only this copy is sorted; the registry keeps the order of adding. With levels 1 and 3
    // loaded, adding 2 leaves 1, 3, 2 in memory and writes 1, 2, 3.
    std::vector<SceneData> ordered = *SceneDatas;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const SceneData& a, const SceneData& b) { return a.Level < b.Level; });
    std::string text;
    try {
        text = SceneListConverter().createJSONText(ordered) + "\n";
    } catch (const JsonWriteError& e) {
        if (error) *error = e.what();
        // The new record is still the last one, as the sort never touched the registry, so
        // pop_back removes exactly that record.
        SceneDatas->pop_back();
        return AddOutcome::NotWritten;
    }
    if (!TextResources::WriteFileAtomically(levelFile, text, error)) {
        SceneDatas->pop_back();
        return AddOutcome::NotWritten;
    }
    return AddOutcome::Added;
}

void GameSystem::ClearSceneDatas() { SceneDatas.emplace(); }

void GameSystem::LoadData() {
    std::optional<std::vector<SceneData>> read = ReadLevelFile();
    // Unlike Start, this turns an absent result into an empty list, so the registry exists
    // afterwards.
    SceneDatas = read ? std::move(read) : std::vector<SceneData>{};
}

void GameSystem::UseLevelFile(const std::filesystem::path& file) { levelFileOverride = file; }

std::filesystem::path GameSystem::LevelFile() {
    return levelFileOverride.empty() ? TextResources::SourcePath("dat") : levelFileOverride;
}

// Gives nullopt, after logging, when the file can't be read; malformed text throws JsonReadError
// out of the converter instead.
std::optional<std::vector<SceneData>> GameSystem::ReadLevelFile() {
    std::string error;
    std::optional<std::string> text = TextResources::ReadFile(LevelFile(), &error);
    if (!text) {
        Debug::LogError("The level file could not be loaded: " + error);
        return std::nullopt;
    }
    return SceneListConverter().getObjectfromText(*text);
}

void GameSystem::Awake() {
    Singleton<GameSystem>::Awake();
    // These run in a rejected duplicate too, so a second GameSystem also resets the counter.
    level_fail = 0;
    Application::vSyncCount = 0;
    Application::targetFrameRate = 60;
}

void GameSystem::Start() {
    // A malformed level file must not stop the game: the registry stays as it was, the log says why.
    try {
        // The converter throws before the assignment takes place, which is what keeps the old
        // registry. A file that can't be read doesn't throw: it leaves the registry absent, and
        // GetScene then returns nullptr.
        SceneDatas = ReadLevelFile();
    } catch (const JsonReadError& e) {
        Debug::LogError("The level file " + LevelFile().string() + " could not be read: " + e.what());
    }
    // The flag makes the speed a one-time default: later starts keep the stored value, even if
    // `isATest` has changed.
    if (PlayerPrefs::GetInt("isBaseTimeScaleLoaded", 0) != 0) return;
    PlayerPrefs::SetFloat("BaseTimeScale", isATest ? X2_TIME_SCALE : X1_TIME_SCALE);
    PlayerPrefs::SetInt("isBaseTimeScaleLoaded", 1);
}
