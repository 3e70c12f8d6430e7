#pragma once
// The queue through which the outside services answer: a service posts a callback (from any
// thread), and the engine runs it on the main thread at the start of the first frame at or after
// its due time, in the order posted, as a mobile SDK's callbacks arrive. One queue per engine.
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/engine_system.hpp"

class ServiceEvents : public EngineSystem {
public:
    // Runs `callback` at the start of a frame at least `delaySeconds` of real time from now.
    static void Post(std::function<void()> callback, double delaySeconds = 0.0);
    // Runs every callback that is due; called by the engine once a frame.
    void BeginFrame(float realDeltaTime) override;

private:
    struct Pending {
        double due;
        std::function<void()> callback;
    };
    std::mutex mutex;
    std::vector<Pending> pending;
};
