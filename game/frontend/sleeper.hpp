#pragma once
// Actions to run once the game has woken up: each time the loading screen has opened on a newly
// loaded scene after the start-up, every queued action runs again. The queue belongs to the running
// engine (WakeUpCall), so no action outlives the objects of the run that queued it.
#include <functional>

#include "engine/core/coroutine.hpp"

class Sleeper {
public:
    static void ThingToDoBeforeWakeUp(std::function<void()> action);
    // Runs every queued action in the order added; the list is kept.
    static void InvokeAll();
    // Waits (checking once a frame) until the start-up has asked for its next scene, then runs `act`
    // once. Start it on a component.
    static Coroutine CheckAlarm(std::function<void()> act);
};
