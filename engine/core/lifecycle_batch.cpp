/*
 * Counts nested batches and, when the outermost closes, wakes the queued objects that still exist
 * and are active.
 */
#include "engine/core/lifecycle_batch.hpp"

#include "engine/core/engine.hpp"

LifecycleBatch::LifecycleBatch() { ++depth; }

LifecycleBatch::~LifecycleBatch() {
    if (--depth > 0) return;
    // Taken out first, so that an Awake opening its own batch fills a fresh queue.
    std::vector<Ref<GameObject>> objects = std::move(queued);
    queued.clear();
    if (!Engine::HasCurrent()) return;
    for (Ref<GameObject>& ref : objects) {
        GameObject* g = ref.get();
        if (g && g->activeInHierarchy()) Engine::Current().RunAwakeAndEnable(g);
    }
}

void LifecycleBatch::Queue(GameObject* object) {
    // An object keeps its first place: queuing A, B, A leaves A, B.
    for (const Ref<GameObject>& r : queued)
        if (r.get() == object) return;
    queued.emplace_back(object);
}
