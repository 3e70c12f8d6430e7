#pragma once
// The persistent loading screen, as far as a match needs it: the levels that play the raid-boss
// music. The curtain and the scene transitions come with the loading screen proper.
#include <vector>

#include "engine/core/core.hpp"

class LoadingScreenController : public Component {
public:
    std::vector<int> LevelWithRaidBossMusic;

    // The live loading screen, or nullptr when none was created.
    static LoadingScreenController* Instance() { return instance.get(); }

    // Survives scene changes; a second loading screen destroys its own object.
    void Awake() override;

private:
    static inline Ref<LoadingScreenController> instance;
};
