#pragma once
// The loading screen's list of objects destroyed before the next scene load, for the arena's
// leftovers (crate debris) that sit in modules below it. The loading screen registers itself when
// it wakes; with none, such objects simply go with their scene.
#include "engine/core/game_object.hpp"
#include "game/core/live_interface.hpp"

class IDestroyOnLoadList : public LiveInterface<IDestroyOnLoadList> {
public:
    virtual ~IDestroyOnLoadList() = default;
    // Queues `item` to be destroyed when the next scene load starts.
    virtual void AddDestroyOnLoad(GameObject* item) = 0;
};
