#include "game/match/match_navigation.hpp"

#include <exception>

#include "engine/core/core.hpp"
#include "game/core/game_system.hpp"
#include "game/core/game_time_scale.hpp"
#include "game/match/game_controller.hpp"
#include "game/match/i_scene_loader.hpp"
#include "game/match/match_runner.hpp"

bool MatchNavigation::LoadLevel(int level) {
    if (ISceneLoader* loading = ISceneLoader::Instance()) return loading->LoadLevel(level);
    if (!FindLevelRecord(level)) return false;
    // No curtain to close, but the game stays frozen from here until the new match begins its play.
    GameTimeScale::Freeze(FreezeReason::Curtain);
    Engine::Current().System<MatchNavigation>().pendingLevel = level;
    return true;
}

bool MatchNavigation::LoadScene(const std::string& sceneName, int fallbackLevel) {
    if (SceneManager::HasScene(sceneName)) {
        if (ISceneLoader* loading = ISceneLoader::Instance()) return loading->LoadScene(sceneName);
        SceneManager::LoadScene(sceneName);
        return true;
    }
    Debug::LogWarning("The scene \"" + sceneName + "\" is not there yet; level " + std::to_string(fallbackLevel) +
                      " is played again");
    return LoadLevel(fallbackLevel);
}

void MatchNavigation::EndOfFrame() {
    if (!pendingLevel) return;
    int level = *pendingLevel;
    pendingLevel.reset();
    if (!StartDataLevel(level)) {
        GameTimeScale::Release(FreezeReason::Curtain);
        return;
    }
    // A tap-to-start overlay lets the game run at the first touch; without one the new match runs
    // at the chosen speed at once.
    GameController* match = GameController::Instance();
    if (match && match->TapToStart && match->TapToStart->activeSelf()) return;
    GameController::SetBaseTimeScale(GameController::BaseTimeScale());
    GameTimeScale::Release(FreezeReason::Curtain);
}
