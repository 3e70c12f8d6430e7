#pragma once
// A stand-in for a service client the start-up waits for (the ad manager, the analytics client, the
// attribution client) while that client has no start-up behaviour of its own: it registers as a
// sleeper at its creation and reports ready after ReadySeconds of real time.
#include "engine/core/core.hpp"
#include "game/core/i_sleeper.hpp"

class StandInSleeper : public Component, public ISleeper {
public:
    float ReadySeconds = 0.f;

    bool ReadyToWakeUp() const override;

    // Registers with the start-up controller, when there is one.
    void Awake() override;

private:
    float createdAt = 0.f;
};
