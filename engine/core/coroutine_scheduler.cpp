/*
 * Keeps started coroutines in one vector and resumes those whose wait is over. Stopping marks an
 * entry, and Compact removes marked entries once no coroutine is running, so positions stay valid
 * during a resume even when the coroutine starts or stops others.
 */
#include "engine/core/coroutine_scheduler.hpp"

#include <algorithm>

#include "engine/core/component.hpp"

int CoroutineScheduler::Start(Component* owner, Coroutine routine) {
    int id = nextId++;
    // Stored before the first resume, so the routine can already be stopped by its owner while it
    // runs.
    entries.push_back({id, Ref<Component>(owner), owner, std::move(routine)});
    ++owner->coroutineEntries;
    ResumeEntry(entries.size() - 1);
    return id;
}

void CoroutineScheduler::ResumeEntry(size_t index) {
    // Resumes can nest, since a coroutine may start another one. Restoring the previous id keeps
    // Compact blocked until the outermost has returned.
    int previous = running;
    running = entries[index].id;
    Coroutine::Handle leaf = entries[index].routine.Leaf();
    leaf.promise().wait = {};
    leaf.resume();
    running = previous;
    // The vector may have grown while the coroutine ran; look the entry up again by position.
    Entry& e = entries[index];
    if (e.routine.Done()) {
        e.stopped = true;
        dirty = true;
    }
}

void CoroutineScheduler::Stop(int id) {
    for (auto& e : entries)
        if (e.id == id && !e.stopped) {
            e.stopped = true;
            dirty = true;
        }
    if (running < 0) Compact();
}

void CoroutineScheduler::StopAll(const Component* owner) {
    // The count includes stopped entries not yet freed, so zero means there is nothing to search
    // for.
    if (owner->coroutineEntries == 0) return;
    for (auto& e : entries)
        if (e.ownerKey == owner && !e.stopped) {
            e.stopped = true;
            dirty = true;
        }
    if (running < 0) Compact();
}

void CoroutineScheduler::Tick() {
    // The count is taken once, which leaves coroutines added during the loop for the next Tick.
    size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries[i];
        if (e.stopped) continue;
        if (!e.owner) {
            e.stopped = true;
            dirty = true;
            continue;
        }
        if (!e.routine.Leaf().promise().wait.Ready()) continue;
        ResumeEntry(i);
    }
    Compact();
}

void CoroutineScheduler::Compact() {
    if (!dirty || running >= 0) return;
    dirty = false;
    // Destroying a coroutine frame can run destructors that stop other coroutines: move the dead
    // ones out first so the vector is consistent while they are destroyed.
    std::vector<Entry> dead;
    // The stable partition keeps the survivors in the order they were started, which is also the
    // order they resume in.
    auto it = std::stable_partition(entries.begin(), entries.end(), [](const Entry& e) { return !e.stopped; });
    std::move(it, entries.end(), std::back_inserter(dead));
    entries.erase(it, entries.end());
    // Counts are lowered before the frames are destroyed, and an owner that is already gone is
    // skipped.
    for (Entry& e : dead)
        if (e.owner) --e.owner->coroutineEntries;
    dead.clear();
}

void CoroutineScheduler::Clear() {
    std::vector<Entry> dead = std::move(entries);
    entries.clear();
    for (Entry& e : dead)
        if (e.owner) --e.owner->coroutineEntries;
    dead.clear();
}

int CoroutineScheduler::RunningCount() const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.stopped; }));
}
