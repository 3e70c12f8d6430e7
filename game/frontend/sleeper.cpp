/*
 * Queues actions in the running engine's WakeUpCall and replays them on demand, while CheckAlarm
 * is a separate one-time wait that does not touch the queue.
 */
#include "game/frontend/sleeper.hpp"

#include "game/frontend/app_open_loading_controller.hpp"
#include "game/frontend/wake_up_call.hpp"

void Sleeper::ThingToDoBeforeWakeUp(std::function<void()> action) {
    WakeUpCall::Current().actions.push_back(std::move(action));
}

void Sleeper::InvokeAll() {
    // By index: an action may queue another one.
    std::vector<std::function<void()>>& actions = WakeUpCall::Current().actions;
    // The size is read again on each step, so an action queued during the pass runs in that same
    // pass.
    for (size_t i = 0; i < actions.size(); ++i) actions[i]();
}

// Taken by value, so the coroutine keeps its own copy of the action across the wait.
Coroutine Sleeper::CheckAlarm(std::function<void()> act) {
    co_await WaitUntil([] { return AppOpenLoadingController::EveryoneWokeUp(); });
    act();
}
