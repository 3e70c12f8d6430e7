/*
 * Hands out idle objects and makes new ones when none is free. Release and Destroy leave the list
 * alone, so reuse depends on the owner's release callback deactivating the object.
 */
#include "game/tanks/object_pool.hpp"

#include <algorithm>

ObjectPool::ObjectPool(OnInstantiate instantiate, OnGet get, OnDestroy destroy, OnRelease release)
    : onInstantiate(std::move(instantiate)),
      onDestroy(std::move(destroy)),
      onGet(std::move(get)),
      onRelease(std::move(release)) {}

GameObject* ObjectPool::Get() {
    // Counted before the search, so it rises even when Get returns null.
    ++activeItem;
    // An object under an inactive parent also counts as free; destroyed entries are skipped.
    for (const Ref<GameObject>& item : list)
        if (item && !item->activeInHierarchy()) return onGet ? onGet(item.get()) : item.get();
    return onInstantiate ? onInstantiate() : nullptr;
}

void ObjectPool::Release(GameObject* obj) {
    --activeItem;
    if (obj && onRelease) onRelease(obj);
}

void ObjectPool::Destroy(GameObject* item) {
    --activeItem;
    if (item && onDestroy) onDestroy(item);
}

void ObjectPool::Add(GameObject* obj) { list.emplace_back(obj); }

void ObjectPool::Remove(GameObject* item) {
    auto it = std::find_if(list.begin(), list.end(), [item](const Ref<GameObject>& r) { return r.get() == item; });
    if (it != list.end()) list.erase(it);
}

void ObjectPool::Clear() { list.clear(); }
