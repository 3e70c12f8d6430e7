/*
 * Sets up the loading curtain, the sound manager and the game system, keeping those the run
 * already has. The curtain comes first because its controller holds the list of special levels,
 * which the game system's level count is worked out from.
 */
#include "content/scenes/game_wide_objects.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "content/ui/loading_curtain.hpp"
#include "engine/core/core.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/game_system.hpp"
#include "game/core/scene_names.hpp"
#include "game/frontend/loading_screen_controller.hpp"

namespace {
// Levels 1, 2, ... up to the first one that can be played neither from the level file nor from a
// hand-built scene: the levels the picker offers one after another.
int CountPlayableLevels(const LoadingScreenController& loading) {
    try {
        if (!GameSystem::SceneDatas || GameSystem::SceneDatas->empty()) GameSystem::LoadData();
    } catch (const std::exception& e) {
        // A failed load is logged and goes no further, so building the scene continues.
        Debug::LogError(std::string("The level file cannot be read: ") + e.what());
    }
    // Counting stops at the first gap: with levels 1 to 24 playable and 25 not, the result is 24
    // even if 28 has a scene.
    int count = 0;
    // A level must be both listed as special and registered as a scene, so the hand-built scenes
    // have to be registered before the count is taken.
    auto handBuilt = [&](int level) {
        const std::vector<int>& special = loading.SpecialLevel;
        return std::find(special.begin(), special.end(), level) != special.end() &&
               SceneManager::HasScene(SceneNames::HandBuiltLevel(level));
    };
    while (GameSystem::GetScene(count + 1) || handBuilt(count + 1)) ++count;
    return count;
}

void AddGameSystem(const LoadingScreenController& loading) {
    if (FindObjectOfType<GameSystem>(true)) return;
    GameObject* object = GameObject::Create("Game System");
    auto* system = object->AddComponent<GameSystem>();
    system->dontDestroyOnLoad = true;
    DontDestroyOnLoad(object);
    // Counted once, at creation; a later call returns above and leaves the number alone.
    system->NumberOfLevel = CountPlayableLevels(loading);
}

void AddSoundManager() {
    if (FindObjectOfType<SoundManager>(true)) return;
    GameObject* object = GameObject::Create("Sound Manager");
    auto* sound = object->AddComponent<SoundManager>();
    sound->dontDestroyOnLoad = true;
    DontDestroyOnLoad(object);
}
}  // namespace

void CreateGameWideObjects() {
    auto* loading = CreateLoadingCurtain()->GetComponent<LoadingScreenController>();
    AddSoundManager();
    if (loading) AddGameSystem(*loading);
}
