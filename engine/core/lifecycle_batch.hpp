#pragma once
// While a batch is open, Awake/OnEnable of newly created or activated objects wait until the
// outermost batch closes, then run in creation order. Scene builders and Instantiate use one so
// every field of every object is set before any Awake runs (as an editor-built scene would be).
#include <vector>

#include "engine/core/ref.hpp"

class GameObject;

class LifecycleBatch {
public:
    LifecycleBatch();
    ~LifecycleBatch();
    LifecycleBatch(const LifecycleBatch&) = delete;
    LifecycleBatch& operator=(const LifecycleBatch&) = delete;

    static bool Open() { return depth > 0; }
    static void Queue(GameObject* object);

private:
    static inline int depth = 0;
    static inline std::vector<Ref<GameObject>> queued;
};
