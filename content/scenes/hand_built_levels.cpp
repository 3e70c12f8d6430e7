/*
 * Registers a builder function for each level the loading curtain lists as hand-built; the scene
 * itself is built later, when it is loaded.
 */
#include "content/scenes/hand_built_levels.hpp"

#include <functional>
#include <map>

#include "content/scenes/levels/hand_built_level_scenes.hpp"
#include "content/ui/loading_curtain.hpp"
#include "engine/core/core.hpp"
#include "game/core/scene_names.hpp"

void RegisterHandBuiltLevels() {
    // A builder listed here is registered only if its level is also in
    // LoadingCurtain::HandBuiltLevels, so a new level needs both entries.
    const std::map<int, std::function<void()>> scenes{{24, BuildBossGate}, {28, BuildCrossfire}, {32, BuildLastStand}};
    for (int level : LoadingCurtain::HandBuiltLevels) {
        auto scene = scenes.find(level);
        if (scene == scenes.end()) {
            Debug::LogError("Level " + std::to_string(level) + " is listed as hand-built but has no scene");
            // One missing builder does not keep the remaining levels from being registered.
            continue;
        }
        SceneManager::RegisterScene(SceneNames::HandBuiltLevel(level), scene->second);
    }
}
