#pragma once
// Where a service client registers as a sleeper at its creation: the start-up controller, which sits
// above the service modules. With no start-up screen in play (a run started on a level) there is
// none, and registering is skipped.
#include "game/core/i_sleeper.hpp"
#include "game/core/live_interface.hpp"

class ISleeperRegistry : public LiveInterface<ISleeperRegistry> {
public:
    virtual ~ISleeperRegistry() = default;
    // Counts `sleeper` among those the start-up waits for, unless every sleeper was already seen
    // ready. A sleeper that is a component and is destroyed answers not ready from then on.
    virtual void AssignAlarm(ISleeper& sleeper) = 0;
};
