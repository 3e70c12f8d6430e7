/*
 * Looks up the WakeUpCall that belongs to the currently running engine.
 */
#include "game/frontend/wake_up_call.hpp"

#include "engine/core/engine.hpp"

WakeUpCall& WakeUpCall::Current() { return Engine::Current().System<WakeUpCall>(); }
