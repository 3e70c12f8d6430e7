#pragma once
// The registry of named object pools that tanks and bullets recycle their effects through. The
// running match controller keeps it and registers itself when it wakes.
#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/pool.hpp"
#include "game/core/live_interface.hpp"

class IPoolRegistry : public LiveInterface<IPoolRegistry> {
public:
    using GameObjectPool = Pool<Ref<GameObject>>;

    virtual ~IPoolRegistry() = default;
    virtual bool HasPool(const std::string& name) const = 0;
    // False, keeping the earlier pool, when `name` is taken.
    virtual bool AddPool(const std::string& name, std::shared_ptr<GameObjectPool> pool) = 0;
    // The pool registered under `name`; nullptr, with the warning "Pool not found", otherwise.
    virtual std::shared_ptr<GameObjectPool> GetPool(const std::string& name) = 0;
    // Gives `temp` back to the named pool after `time` seconds of game time.
    virtual void Release(const std::string& name, GameObject* temp, float time) = 0;
};
