#pragma once
// The engine: owns every scene object, the template store and the facilities, and runs frames.
//
// One frame, in order:
//   1. systems' BeginFrame (input)
//   2. Start of components that have not started yet
//   3. fixed steps of 1/60 s of scaled time: components' FixedUpdate, then systems' FixedStep
//      (physics and its contact callbacks); none at time scale 0
//   4. Start of components created meanwhile, then Update
//   5. coroutines and delayed calls
//   6. systems' UpdateTweens
//   7. LateUpdate
//   8. systems' Draw
//   9. delayed destruction timers, end-of-frame destruction, pending scene switch, systems' EndOfFrame
//
// Create one Engine per run or test; it becomes Engine::Current() until destroyed.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/coroutine_scheduler.hpp"
#include "engine/core/engine_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene_manager.hpp"

class GameObject;
class Component;
class Object;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; debug builds stop here when there is none (see HasCurrent).
    static Engine& Current();
    static bool HasCurrent() { return current != nullptr; }

    // Runs one frame of `realDeltaTime` seconds of real time.
    void Step(float realDeltaTime = 1.f / 60.f);
    void RunFrames(int frames, float realDeltaTime = 1.f / 60.f);

    template <class T>
    T& System();
    template <class T>
    T* FindSystem() const;

    SceneManager& Scenes() { return scenes; }
    CoroutineScheduler& Coroutines() { return coroutines; }

    // Tells every active and enabled component that the app went to the background (true) or came
    // back (false); a repeat of the current state tells nobody.
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return applicationPaused; }

    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    // Scene objects in creation order (including inactive ones and survivors).
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }
    // Every component of a scene object, in creation order (nullptr where one was destroyed).
    const std::vector<Component*>& LiveComponents() const { return liveComponents; }

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend class Templates;
    friend class LifecycleBatch;
    friend void Destroy(Object*, float);
    friend GameObject* CloneTree(const GameObject&, Transform*, bool);

    GameObject* AdoptObject(std::unique_ptr<GameObject> object, bool toTemplateStore);
    void RegisterComponent(Component* c);
    void RunAwakeAndEnable(GameObject* object);
    void RunDisable(GameObject* object);
    void StartPending();
    // Runs one per-frame step on the components that have it, in creation order; components
    // created meanwhile wait for the next pass.
    void RunStep(size_t list, void (Component::*step)());
    void RunFixedSteps();
    void TickDelayedDestroys();
    void RequestDestroy(GameObject* object);
    void RequestDestroy(Component* component);
    // Destroys everything requested so far (including what OnDestroy requests meanwhile).
    void FlushDestroyed();
    void DestroyNow(GameObject* object);
    // Takes a destroyed component out of the per-frame lists.
    void ForgetComponent(Component* c);
    void EraseDeadObjects();
    void DestroyAllObjects(bool includeSurvivors);
    void CompactComponents();
    // By index: a system created by another one's step joins the loop instead of invalidating it.
    template <class Fn>
    void ForEachSystem(Fn fn) {
        for (size_t i = 0; i < systems.size(); ++i) fn(*systems[i]);
    }

    static inline Engine* current = nullptr;
    // Each system type gets a small number, the same in every engine, when first asked for, so a
    // lookup is an index into systemSlots.
    static size_t NextSystemSlot() {
        static size_t next = 0;
        return next++;
    }
    template <class T>
    static size_t SystemSlot();

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<std::unique_ptr<GameObject>> templateObjects;
    std::vector<Component*> liveComponents;
    // The components with a FixedUpdate, an Update and a LateUpdate of their own, each list in
    // creation order (nullptr where one was destroyed).
    std::array<std::vector<Component*>, 3> stepLists;
    std::vector<Component*> pendingStart;
    std::vector<Ref<GameObject>> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    struct DelayedDestroy {
        Ref<Object> target;
        float remaining;
    };
    std::vector<DelayedDestroy> delayedDestroys;
    bool componentsDirty = false;
    bool deadObjects = false;
    bool quitRequested = false;
    bool applicationPaused = false;
    float fixedAccumulator = 0.f;

    std::map<std::type_index, std::unique_ptr<EngineSystem>> systemsByType;
    std::vector<EngineSystem*> systems;
    std::vector<EngineSystem*> systemSlots;
    SceneManager scenes;
    CoroutineScheduler coroutines;
};

template <class T>
size_t Engine::SystemSlot() {
    static const size_t slot = NextSystemSlot();
    return slot;
}

template <class T>
T& Engine::System() {
    if (T* known = FindSystem<T>()) return *known;
    auto sys = std::make_unique<T>();
    T& ref = *sys;
    systems.push_back(sys.get());
    size_t slot = SystemSlot<T>();
    if (systemSlots.size() <= slot) systemSlots.resize(slot + 1, nullptr);
    systemSlots[slot] = sys.get();
    systemsByType.emplace(typeid(T), std::move(sys));
    return ref;
}

template <class T>
T* Engine::FindSystem() const {
    size_t slot = SystemSlot<T>();
    return slot < systemSlots.size() ? static_cast<T*>(systemSlots[slot]) : nullptr;
}

// The first component of type T on an active object in the loaded scenes, or nullptr.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Component* c : Engine::Current().LiveComponents())
        if (c && !c->gameObject()->isDestroyRequested() && (includeInactive || c->gameObject()->activeInHierarchy()))
            if (T* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Component* c : Engine::Current().LiveComponents())
        if (c && !c->gameObject()->isDestroyRequested() && (includeInactive || c->gameObject()->activeInHierarchy()))
            if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}
