#pragma once
// The game-wide keeper of the level registry (the level file read into memory) and of a few
// global play settings: frame rate, the two game speeds and the loss counter.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/core/json_converter.hpp"
#include "game/core/scene_data.hpp"
#include "game/core/singleton.hpp"

class GameSystem : public Singleton<GameSystem> {
public:
    // Reads and writes the level file.
    class SceneListConverter : public JsonConverter<std::vector<SceneData>> {};
    enum class AddOutcome { Added, AlreadyPresent, NotWritten };

    // Losses of the level stored as "CurrentLevel" since the last win.
    static inline int level_fail = 0;
    // The number of playable levels (editor value).
    int NumberOfLevel = 0;
    // The level registry; absent after reading an empty level file.
    static inline std::optional<std::vector<SceneData>> SceneDatas = std::vector<SceneData>{};
    // A/B switch: the first-run game speed is the fast one.
    bool isATest = false;
    static constexpr float X1_TIME_SCALE = 1.0f;
    static constexpr float X2_TIME_SCALE = 10.0f / 7.0f;

    // The first record with this level number, or nullptr; valid until the registry changes.
    static SceneData* GetScene(int level);
    // Logs "Scene level N founded" or "Scene level N not found".
    static bool FindScene(int level);
    // Authoring: adds the record unless its level is already present, and rewrites the level file
    // with the whole registry in level order.
    static void AddScene(SceneData sceneData);
    // As above, into `levelFile`. A record that could not be written is taken out of the registry
    // again; `error` says why.
    static AddOutcome AddScene(SceneData sceneData, const std::filesystem::path& levelFile, std::string* error);
    // Empties the registry; nothing is written.
    void ClearSceneDatas();
    // Reads the level file into the registry (an empty file gives an empty registry). Throws
    // JsonReadError for a malformed file, leaving the registry as it was.
    static void LoadData();

    // Plays with another level file than the built-in resource "dat" (--levels); empty restores it.
    static void UseLevelFile(const std::filesystem::path& file);
    static std::filesystem::path LevelFile();

    // Registers the singleton, resets the loss counter and sets 60 fps with vertical sync off.
    void Awake() override;
    // Reads the level file, then stores the first-run game speed.
    void Start() override;

private:
    static std::optional<std::vector<SceneData>> ReadLevelFile();
    static inline std::filesystem::path levelFileOverride;
};
