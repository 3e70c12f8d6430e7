/*
 * Runs the game frame by frame and manages the life of its objects. Step advances the clocks, then
 * runs starts, fixed steps, updates, coroutines, tweens, late updates, drawing, destruction and
 * scene changes in that order. Components are listed as raw pointers, once in a live list and once
 * for each step they have. Removal blanks a slot and CompactComponents closes the gaps later, so
 * loops by index survive callbacks that add or destroy components. Destroying first flags and
 * queues the target; FlushDestroyed then runs the callbacks and frees it.
 */
#include "engine/core/engine.hpp"

#include <algorithm>
#include <cassert>

#include "engine/core/debug.hpp"
#include "engine/core/lifecycle_batch.hpp"
#include "engine/core/time.hpp"

namespace {
constexpr int kMaxFixedStepsPerFrame = 8;
// Places in Engine::stepLists, in the order of Component's step bits.
constexpr size_t kFixedUpdates = 0, kUpdates = 1, kLateUpdates = 2;
}  // namespace

Engine::Engine() {
    if (current) Debug::LogWarning("A second engine was created; the newest one is now current");
    current = this;
    Time::Reset();
}

Engine::~Engine() {
    scenes.unloading = true;
    // Objects go while the coroutines and systems still exist, because OnDisable and OnDestroy may
    // use them.
    DestroyAllObjects(true);
    scenes.unloading = false;
    coroutines.Clear();
    templateObjects.clear();
    scenes.Clear();
    // Newest first; a system going away is no longer found by the ones still to go.
    for (auto it = systems.rbegin(); it != systems.rend(); ++it) {
        std::replace(systemSlots.begin(), systemSlots.end(), *it, static_cast<EngineSystem*>(nullptr));
        for (auto& [type, sys] : systemsByType)
            if (sys.get() == *it) {
                sys.reset();
                break;
            }
    }
    systemsByType.clear();
    systems.clear();
    systemSlots.clear();
    Time::Reset();
    // A newer engine may have become current in the meantime and must stay so.
    if (current == this) current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no Engine is running: create one before using objects, scenes or time");
    return *current;
}

void Engine::Step(float realDeltaTime) {
    Time::unscaledDeltaTime = realDeltaTime;
    // With a real delta of 0.02 and a time scale of 0.5, deltaTime becomes 0.01 while
    // unscaledDeltaTime stays 0.02.
    Time::deltaTime = realDeltaTime * Time::timeScale;
    Time::unscaledTime += realDeltaTime;
    Time::realtimeAsDouble += realDeltaTime;
    Time::realtimeSinceStartup = static_cast<float>(Time::realtimeAsDouble);
    Time::timeAsDouble += Time::deltaTime;
    Time::time = static_cast<float>(Time::timeAsDouble);
    ++Time::frameCount;
    float frameDelta = Time::deltaTime;

    ForEachSystem([&](EngineSystem& s) { s.BeginFrame(realDeltaTime); });
    StartPending();
    RunFixedSteps();
    // RunFixedSteps overwrites deltaTime with the fixed step, so the frame's own value is put back
    // before Update.
    Time::deltaTime = frameDelta;
    // Components enabled during the fixed steps get their Start here, ahead of their first Update.
    StartPending();
    RunStep(kUpdates, &Component::Update);
    coroutines.Tick();
    ForEachSystem([](EngineSystem& s) { s.UpdateTweens(Time::deltaTime, Time::unscaledDeltaTime); });
    RunStep(kLateUpdates, &Component::LateUpdate);
    ForEachSystem([](EngineSystem& s) { s.Draw(); });
    TickDelayedDestroys();
    FlushDestroyed();
    scenes.AdvanceAsync();
    scenes.ApplyPending();
    CompactComponents();
    ForEachSystem([](EngineSystem& s) { s.EndOfFrame(); });
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused == applicationPaused) return;
    applicationPaused = paused;
    // Components registered by one of these callbacks are beyond the count and are not told of
    // this change.
    size_t count = liveComponents.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = liveComponents[i];
        if (c && c->enableCalled && !c->destroyRequested) c->OnApplicationPause(paused);
    }
}

void Engine::RunFrames(int frames, float realDeltaTime) {
    for (int i = 0; i < frames && !quitRequested; ++i) Step(realDeltaTime);
}

GameObject* Engine::AdoptObject(std::unique_ptr<GameObject> object, bool toTemplateStore) {
    GameObject* g = object.get();
    // The engine's vectors own the object; the returned pointer is for use only.
    g->inTemplateStore = toTemplateStore;
    (toTemplateStore ? templateObjects : objects).push_back(std::move(object));
    return g;
}

void Engine::RegisterComponent(Component* c) {
    c->liveIndex = liveComponents.size();
    liveComponents.push_back(c);
    for (size_t i = 0; i < stepLists.size(); ++i) {
        // Bit i stands for list i: a component whose steps value is 2 joins the update list alone.
        if (!(c->steps & (1u << i))) continue;
        c->stepIndex[i] = static_cast<uint32_t>(stepLists[i].size());
        stepLists[i].push_back(c);
    }
}

void Engine::RunAwakeAndEnable(GameObject* g) {
    // The size is read again on each turn, so components added by a callback are handled too. The
    // activity checks end the loop when a callback switches the object off.
    for (size_t i = 0; i < g->comps.size(); ++i) {
        if (!g->activeInTree) return;
        Component* c = g->comps[i].get();
        if (c->destroyRequested) continue;
        if (!c->awoken) {
            c->awoken = true;
            c->Awake();
            if (!g->activeInTree) return;
        }
        if (c->enabledFlag && !c->enableCalled) {
            c->enableCalled = true;
            c->OnEnable();
            // A component disabled and enabled again before its Start is queued twice;
            // StartPending skips the second entry because started is set by then.
            if (!c->started) pendingStart.push_back(c);
        }
    }
}

void Engine::RunDisable(GameObject* g) {
    for (size_t i = 0; i < g->comps.size(); ++i) {
        Component* c = g->comps[i].get();
        if (!c->enableCalled) continue;
        c->enableCalled = false;
        c->OnDisable();
        coroutines.StopAll(c);
    }
}

void Engine::StartPending() {
    // Start may create components that start in the same pass.
    for (size_t i = 0; i < pendingStart.size(); ++i) {
        Component* c = pendingStart[i];
        if (!c || c->started || c->destroyRequested || !c->enableCalled) continue;
        c->started = true;
        c->Start();
    }
    pendingStart.clear();
}

void Engine::RunFixedSteps() {
    fixedAccumulator += Time::deltaTime;
    int steps = 0;
    // The 0.999 factor absorbs rounding error. With a fixed step of 0.02, an accumulator of 0.05
    // gives two steps and carries 0.01 over. At 0.01999 a step still runs, and the slightly
    // negative remainder is set to 0.
    while (fixedAccumulator >= Time::fixedDeltaTime * 0.999f && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator -= Time::fixedDeltaTime;
        if (fixedAccumulator < 0) fixedAccumulator = 0;
        ++steps;
        Time::deltaTime = Time::fixedDeltaTime;
        RunStep(kFixedUpdates, &Component::FixedUpdate);
        ForEachSystem([](EngineSystem& s) { s.FixedStep(Time::fixedDeltaTime); });
    }
    // At the cap the backlog is dropped, so one slow frame does not burden the next ones. With a
    // 0.02 step, a 0.5 second frame runs eight steps, 0.16 seconds, and forgets the other 0.34.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator = 0;
}

void Engine::RunStep(size_t list, void (Component::*step)()) {
    // By index: a component created by a step joins the list and may move it.
    std::vector<Component*>& components = stepLists[list];
    // Fixed before the loop, so components that join during this pass wait for the next one. Slots
    // blanked by ForgetComponent are still in the list, hence the null test.
    size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components[i];
        if (c && c->started && c->enableCalled && !c->destroyRequested) (c->*step)();
    }
}

void Engine::TickDelayedDestroys() {
    if (delayedDestroys.empty()) return;
    std::vector<Object*> due;
    std::erase_if(delayedDestroys, [&](DelayedDestroy& d) {
        if (!d.target) return true;
        // Counts scaled time, so a time scale of 0 holds the countdown.
        d.remaining -= Time::deltaTime;
        if (d.remaining > 0) return false;
        due.push_back(d.target.get());
        return true;
    });
    for (Object* o : due) Destroy(o);
}

void Engine::RequestDestroy(GameObject* object) {
    // Repeated requests are ignored, which keeps an object from being queued twice.
    if (object->destroyRequested) return;
    object->destroyRequested = true;
    destroyQueue.emplace_back(object);
}

void Engine::RequestDestroy(Component* component) {
    if (component->destroyRequested) return;
    if (dynamic_cast<Transform*>(component)) {
        Debug::LogError("A Transform cannot be destroyed on its own; destroy its GameObject");
        return;
    }
    component->destroyRequested = true;
    componentDestroyQueue.emplace_back(component);
}

void Engine::FlushDestroyed() {
    // Callbacks can request further destruction, so this repeats until both queues are empty. Each
    // queue is moved out before it is walked, because those requests would otherwise change the
    // vector being iterated.
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        auto comps = std::move(componentDestroyQueue);
        componentDestroyQueue.clear();
        for (auto& ref : comps) {
            Component* c = ref.get();
            if (!c) continue;
            GameObject* g = c->owner;
            if (c->enableCalled) {
                c->enableCalled = false;
                c->OnDisable();
            }
            coroutines.StopAll(c);
            if (c->awoken && !g->inTemplateStore) c->OnDestroy();
            // Catches coroutines that OnDestroy itself started.
            coroutines.StopAll(c);
            // Must come before the component leaves its object, or the engine's lists would keep a
            // dangling pointer.
            ForgetComponent(c);
            auto& v = g->comps;
            v.erase(std::remove_if(v.begin(), v.end(), [c](const auto& p) { return p.get() == c; }), v.end());
        }
        auto gos = std::move(destroyQueue);
        destroyQueue.clear();
        // When a parent and its child are both queued, destroying the parent marks the child dead,
        // and the child's own entry is then skipped.
        for (auto& ref : gos)
            if (GameObject* g = ref.get(); g && !g->dead) DestroyNow(g);
    }
    EraseDeadObjects();
}

// Works in separate passes so that the whole tree is flagged before the first callback, and
// disabled before the first OnDestroy. The objects are just marked dead here; their memory stays
// until EraseDeadObjects, so pointers within the tree hold throughout the callbacks.
void Engine::DestroyNow(GameObject* root) {
    std::vector<GameObject*> tree;
    root->CollectTree(tree, true);
    for (GameObject* g : tree) g->destroyRequested = true;
    for (GameObject* g : tree) {
        if (g->activeInTree && !g->inTemplateStore) {
            g->activeInTree = false;
            RunDisable(g);
        }
    }
    for (GameObject* g : tree) {
        for (size_t i = 0; i < g->comps.size(); ++i) {
            Component* c = g->comps[i].get();
            c->destroyRequested = true;
            coroutines.StopAll(c);
            if (c->awoken && !g->inTemplateStore && i > 0) c->OnDestroy();
            coroutines.StopAll(c);
        }
    }
    root->transform()->DetachFromParent();
    for (GameObject* g : tree) {
        for (auto& c : g->comps) ForgetComponent(c.get());
        g->dead = true;
    }
    deadObjects = true;
}

void Engine::ForgetComponent(Component* c) {
    // Blanks the slot only if it really holds this component. An unregistered one has stepIndex 0
    // by default and would otherwise wipe out the entry of another component.
    if (c->liveIndex < liveComponents.size() && liveComponents[c->liveIndex] == c)
        liveComponents[c->liveIndex] = nullptr;
    for (size_t i = 0; i < stepLists.size(); ++i) {
        std::vector<Component*>& list = stepLists[i];
        if ((c->steps & (1u << i)) && c->stepIndex[i] < list.size() && list[c->stepIndex[i]] == c)
            list[c->stepIndex[i]] = nullptr;
    }
    std::replace(pendingStart.begin(), pendingStart.end(), c, static_cast<Component*>(nullptr));
    componentsDirty = true;
}

void Engine::EraseDeadObjects() {
    if (!deadObjects) return;
    deadObjects = false;
    auto dead = [](const std::unique_ptr<GameObject>& p) { return p->dead; };
    std::erase_if(objects, dead);
    std::erase_if(templateObjects, dead);
}

void Engine::DestroyAllObjects(bool includeSurvivors) {
    // Roots are enough, since DestroyNow takes their children along. Unless includeSurvivors is
    // set, roots in the DontDestroyOnLoad scene are spared.
    std::vector<GameObject*> roots;
    for (auto& g : objects)
        if (!g->transform()->parent() && (includeSurvivors || g->scene != "DontDestroyOnLoad"))
            roots.push_back(g.get());
    for (GameObject* g : roots) RequestDestroy(g);
    FlushDestroyed();
    CompactComponents();
}

void Engine::CompactComponents() {
    if (!componentsDirty) return;
    componentsDirty = false;
    // Closes the gaps and renumbers: in A, null, B the index of B goes from 2 to 1.
    // ForgetComponent depends on these positions being exact.
    std::erase(liveComponents, nullptr);
    for (size_t i = 0; i < liveComponents.size(); ++i) liveComponents[i]->liveIndex = i;
    for (size_t step = 0; step < stepLists.size(); ++step) {
        std::vector<Component*>& list = stepLists[step];
        std::erase(list, nullptr);
        for (size_t i = 0; i < list.size(); ++i) list[i]->stepIndex[step] = static_cast<uint32_t>(i);
    }
}

void Destroy(Object* object, float delay) {
    if (!object || !Engine::HasCurrent()) return;
    Engine& engine = Engine::Current();
    // A zero or negative delay queues the object right away, and it lives on until the next flush.
    // A positive one is counted down by TickDelayedDestroys.
    if (delay > 0.f) {
        engine.delayedDestroys.push_back({Ref<Object>(object), delay});
        return;
    }
    if (auto* g = dynamic_cast<GameObject*>(object)) {
        engine.RequestDestroy(g);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        engine.RequestDestroy(c);
    }
}
