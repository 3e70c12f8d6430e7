/*
 * Turns a level number into a running match and reports on it. StartDataLevel looks up the record
 * first, then loads the arena, then hands the record to the builder it finds there, so a failed
 * lookup leaves the current scene as it was. MatchSummary only reads the match and tank that exist
 * when it is called.
 */
#include "game/match/match_runner.hpp"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/core.hpp"
#include "game/core/game_system.hpp"
#include "game/core/object_names.hpp"
#include "game/core/scene_names.hpp"
#include "game/match/game_controller.hpp"
#include "game/match/i_level_builder.hpp"
#include "game/tanks/i_player_tank.hpp"

const SceneData* FindLevelRecord(int level) {
    // The file is read only while the registry is missing or empty; a level absent from a filled
    // registry does not cause another read.
    if (!GameSystem::SceneDatas || GameSystem::SceneDatas->empty()) {
        try {
            GameSystem::LoadData();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("The level file cannot be read: ") + e.what());
            return nullptr;
        }
    }
    const SceneData* data = GameSystem::GetScene(level);
    if (!data) Debug::LogError("Level " + std::to_string(level) + " is not in the level file");
    return data;
}

bool StartDataLevel(int level) {
    const SceneData* data = FindLevelRecord(level);
    if (!data) return false;
    if (!SceneManager::HasScene(SceneNames::Arena)) {
        Debug::LogError(std::string("The arena scene \"") + SceneNames::Arena + "\" is not registered");
        return false;
    }
    // The arena must be loaded before the search below, which looks for an object of that scene.
    // If no builder turns up, false is returned with the arena already loaded.
    Engine::Current().Scenes().LoadNow(SceneNames::Arena);
    GameObject* holder = GameObject::Find(ObjectNames::LevelDeserialize);
    auto* builder = holder ? holder->GetComponent<ILevelBuilder>() : nullptr;
    if (!builder) {
        Debug::LogError(std::string("The arena scene has no \"") + ObjectNames::LevelDeserialize +
                        "\" to build the level with");
        return false;
    }
    builder->Init(data);
    return true;
}

nlohmann::json MatchSummary() {
    nlohmann::json summary;
    GameController* match = GameController::Instance();
    // Without a match, level and state become JSON null and time becomes 0, so these keys are
    // present either way.
    summary["level"] = match ? nlohmann::json(match->Level()) : nlohmann::json();
    summary["state"] = match ? nlohmann::json(GameStateName(match->GetGameState())) : nlohmann::json();
    summary["time"] = match ? match->time : 0.f;
    summary["frames"] = Time::frameCount;
    summary["counter"] =
        match && match->numberOfMonsterLeft ? nlohmann::json(match->numberOfMonsterLeft->text) : nlohmann::json();
    if (const IPlayerTank* tank = FindObjectOfType<IPlayerTank>(true)) {
        // The last hit may take more than was left; the result reports what is left, never below 0.
        summary["health"] = std::max(0.f, tank->CurrentHealth());
        summary["maxHealth"] = tank->MaximumHealth();
    }
    return summary;
}
