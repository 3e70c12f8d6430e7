/*
 * Measures readiness from the moment of Awake on the real-time clock, so a frozen or slowed game
 * does not delay it.
 */
#include "game/frontend/stand_in_sleeper.hpp"

#include "game/core/i_sleeper_registry.hpp"

bool StandInSleeper::ReadyToWakeUp() const { return Time::realtimeSinceStartup - createdAt >= ReadySeconds; }

void StandInSleeper::Awake() {
    // Stamped before registering, so a registry that asks at once gets a correct answer.
    createdAt = Time::realtimeSinceStartup;
    if (ISleeperRegistry* registry = ISleeperRegistry::Instance()) registry->AssignAlarm(*this);
}
