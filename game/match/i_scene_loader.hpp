#pragma once
// What the match asks of the loading screen, which sits above it: moving to a level or a scene
// behind the curtain, and which levels play the raid-boss music. The loading screen implements it
// and registers itself when it wakes; with none, the match moves between levels on its own.
#include <functional>
#include <string>

#include "game/core/live_interface.hpp"

class ISceneLoader : public LiveInterface<ISceneLoader> {
public:
    virtual ~ISceneLoader() = default;
    // True when a transition started.
    virtual bool LoadScene(const std::string& sceneName, std::function<void()> OnLoadComplete = {}) = 0;
    // True when a transition started.
    virtual bool LoadLevel(int Level) = 0;
    virtual bool HasRaidBossMusic(int level) const = 0;
};
