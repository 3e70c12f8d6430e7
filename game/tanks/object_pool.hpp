#pragma once
// The game's own pool of reusable scene objects. It finds a free object by walking its list for
// one that is not active in the scene; making, reusing, putting away and discarding are the
// owner's callbacks. The make callback adds the new object to the pool itself.
#include <functional>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

class ObjectPool {
public:
    using OnInstantiate = std::function<GameObject*()>;
    using OnDestroy = std::function<void(GameObject*)>;
    using OnGet = std::function<GameObject*(GameObject*)>;
    using OnRelease = std::function<void(GameObject*)>;

    // Every object the pool has been given, active or not (destroyed ones read empty).
    std::vector<Ref<GameObject>> list;

    ObjectPool(OnInstantiate onInstantiate, OnGet onGet, OnDestroy onDestroy, OnRelease onRelease);

    // The first object of the list not active in the scene, through the get callback; a new one
    // from the make callback when every listed object is in use.
    GameObject* Get();
    // Hands an object back (the release callback); it stays listed for reuse.
    void Release(GameObject* obj);
    // Discards an item through the destroy callback; it stays listed until Remove.
    void Destroy(GameObject* item);
    // Appends, also when the object is already listed.
    void Add(GameObject* obj);
    // Drops the first listed entry for `item`, if any.
    void Remove(GameObject* item);
    void Clear();
    // Objects handed out and not yet given back, counted by calls.
    int CountActive() const { return activeItem; }

private:
    OnInstantiate onInstantiate;
    OnDestroy onDestroy;
    OnGet onGet;
    OnRelease onRelease;
    int activeItem = 0;
};
