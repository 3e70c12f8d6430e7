/*
 * Turns freeze and speed requests into the engine's time scale. The static setters find the
 * current engine's instance, change the held reasons or the speed there, and then run Apply, which
 * works the scale out afresh from both.
 */
#include "game/core/game_time_scale.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"

GameTimeScale& GameTimeScale::Current() { return Engine::Current().System<GameTimeScale>(); }

void GameTimeScale::Freeze(FreezeReason reason) {
    GameTimeScale& owner = Current();
    // The bitset throws std::out_of_range for a reason numbered 8 or more.
    owner.held.set(static_cast<size_t>(reason));
    owner.Apply();
}

void GameTimeScale::Release(FreezeReason reason) {
    GameTimeScale& owner = Current();
    owner.held.reset(static_cast<size_t>(reason));
    owner.Apply();
}

bool GameTimeScale::IsFrozen() { return Current().held.any(); }

bool GameTimeScale::IsFrozenBy(FreezeReason reason) { return Current().held.test(static_cast<size_t>(reason)); }

void GameTimeScale::SetSpeed(float value) {
    GameTimeScale& owner = Current();
    owner.speed = value;
    owner.Apply();
}

float GameTimeScale::Speed() { return Current().speed; }

// A speed set during a freeze is only stored; the Release that clears the last bit brings it into
// force.
void GameTimeScale::Apply() const { Time::timeScale = held.any() ? 0.f : speed; }
