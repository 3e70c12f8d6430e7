#pragma once
// The one owner of the engine's time scale. It keeps the set of reasons the game is frozen for and
// the chosen speed: the time scale is 0 while any reason is held, the chosen speed otherwise, so
// letting go of one reason never starts the game behind another. Nothing else writes
// Time::timeScale. One per engine: a new engine starts unfrozen at speed 1.
#include <bitset>

#include "engine/core/engine_system.hpp"
#include "game/core/freeze_reason.hpp"

class GameTimeScale : public EngineSystem {
public:
    // Holding a reason twice is holding it once.
    static void Freeze(FreezeReason reason);
    // Letting go of a reason not held changes nothing.
    static void Release(FreezeReason reason);
    static bool IsFrozen();
    static bool IsFrozenBy(FreezeReason reason);
    // The speed the game runs at when nothing freezes it; takes effect at once if nothing does.
    static void SetSpeed(float speed);
    static float Speed();

private:
    static GameTimeScale& Current();
    void Apply() const;

    std::bitset<8> held;
    float speed = 1.f;
};
