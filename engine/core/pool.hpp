#pragma once
// A generic pool of reusable items with the four usual callbacks: create a new item when the
// pool is empty, prepare one on Get, put one away on Release, and destroy one the pool does not
// keep (over maxSize, or on Clear).
#include <functional>
#include <vector>

#include "engine/core/debug.hpp"

template <class T>
class Pool {
public:
    Pool(std::function<T()> create, std::function<void(T)> onGet = {}, std::function<void(T)> onRelease = {},
         std::function<void(T)> onDestroy = {}, int maxSize = 10000)
        : createFn(std::move(create)),
          getFn(std::move(onGet)),
          releaseFn(std::move(onRelease)),
          destroyFn(std::move(onDestroy)),
          maxSize(maxSize) {}

    T Get() {
        T item;
        if (inactive.empty()) {
            item = createFn();
            ++countAll;
        } else {
            item = inactive.back();
            inactive.pop_back();
        }
        if (getFn) getFn(item);
        return item;
    }

    // Gives an item back; releasing one that is already in the pool is refused with an error.
    void Release(T item) {
        for (const T& t : inactive)
            if (t == item) {
                Debug::LogError("Trying to release an object that has already been released to the pool.");
                return;
            }
        if (releaseFn) releaseFn(item);
        if (static_cast<int>(inactive.size()) < maxSize) {
            inactive.push_back(item);
        } else {
            --countAll;
            if (destroyFn) destroyFn(item);
        }
    }

    void Clear() {
        for (T& t : inactive)
            if (destroyFn) destroyFn(t);
        countAll -= static_cast<int>(inactive.size());
        inactive.clear();
    }

    int CountAll() const { return countAll; }
    int CountInactive() const { return static_cast<int>(inactive.size()); }
    int CountActive() const { return countAll - CountInactive(); }

private:
    std::function<T()> createFn;
    std::function<void(T)> getFn, releaseFn, destroyFn;
    int maxSize;
    std::vector<T> inactive;
    int countAll = 0;
};
