#pragma once
// What the start-up leaves behind for the rest of a run: whether it has asked for its next scene,
// the actions queued to run each time the curtain has opened since, and the loading screen it hooked
// those actions to. It lives as long as its engine, so every new engine (a new run in the same
// process, or the next test) starts asleep, with nothing queued and nothing hooked.
#include <functional>
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/core/ref.hpp"

class LoadingScreenController;

class WakeUpCall : public EngineSystem {
public:
    // The running engine's.
    static WakeUpCall& Current();

    bool everyoneWokeUp = false;
    std::vector<std::function<void()>> actions;
    // The loading screen whose after-load notification runs the queued actions; hooked once, however
    // often the start-up scene is opened.
    Ref<LoadingScreenController> hookedTo;
};
