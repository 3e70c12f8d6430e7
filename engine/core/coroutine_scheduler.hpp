#pragma once
// Runs the coroutines that components started, once a frame, and stops them with their owner.
#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"

class Component;

class CoroutineScheduler {
public:
    // Runs `routine` until its first wait; keeps it if it has not finished. Returns its id.
    int Start(Component* owner, Coroutine routine);
    void Stop(int id);
    void StopAll(const Component* owner);
    // Resumes every coroutine whose wait is over (those started during this call wait a frame).
    void Tick();
    void Clear();
    int RunningCount() const;

private:
    struct Entry {
        int id;
        Ref<Component> owner;
        const Component* ownerKey;
        Coroutine routine;
        bool stopped = false;
    };
    void ResumeEntry(size_t index);
    void Compact();

    std::vector<Entry> entries;
    int nextId = 1;
    int running = -1;
    bool dirty = false;
};
