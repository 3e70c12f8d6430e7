/*
 * LoadScene only records a name in the current engine's SceneManager; the switch happens when
 * ApplyPending hands that name to LoadNow. Asynchronous loads queue in asyncOps, and AdvanceAsync
 * feeds them into the same pending slot. LoadNow destroys the old objects, runs the builder,
 * notifies the engine systems and calls the loaded callbacks last.
 */
#include "engine/core/scene_manager.hpp"

#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/lifecycle_batch.hpp"

namespace {
SceneManager& Scenes() { return Engine::Current().Scenes(); }
}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    Scenes().builders[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) { return Scenes().builders.count(name) > 0; }

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Debug::LogError("Scene '" + name + "' cannot be loaded: no scene of that name is registered");
        return;
    }
    Scenes().pending = name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    if (!HasScene(name)) {
        Debug::LogError("Scene '" + name + "' cannot be loaded: no scene of that name is registered");
        return op;
    }
    Scenes().asyncOps.push_back(op);
    return op;
}

const std::string& SceneManager::ActiveSceneName() { return Scenes().active; }

// Scenes() needs a current engine, so that is tested first.
bool SceneManager::IsSceneUnloading() { return Engine::HasCurrent() && Scenes().unloading; }

int SceneManager::AddSceneLoaded(std::function<void(const std::string&)> callback) {
    int id = Scenes().nextCallbackId++;
    Scenes().loadedCallbacks[id] = std::move(callback);
    return id;
}

void SceneManager::RemoveSceneLoaded(int id) { Scenes().loadedCallbacks.erase(id); }

void SceneManager::AdvanceAsync() {
    // An operation advances one stage per frame: requested → 0.9 → switched (done).
    for (auto& op : asyncOps) {
        if (op->progress < 0.9f) {
            op->progress = 0.9f;
        } else if (op->allowSceneActivation && pending.empty()) {
            // The first operation allowed to activate takes the slot; later ones find it filled
            // and wait.
            pending = op->sceneName;
        }
    }
}

void SceneManager::ApplyPending() {
    if (pending.empty()) return;
    // Emptied before the load, so a LoadScene made by the builder or a callback stays pending for
    // the next call.
    std::string name = std::move(pending);
    pending.clear();
    LoadNow(name);
    std::vector<std::shared_ptr<AsyncOperation>> finished;
    for (auto it = asyncOps.begin(); it != asyncOps.end();) {
        // Matching is by name, so a plain LoadScene also completes an operation waiting at 0.9,
        // even one with allowSceneActivation false.
        if ((*it)->sceneName == name && (*it)->progress >= 0.9f) {
            finished.push_back(*it);
            it = asyncOps.erase(it);
        } else {
            ++it;
        }
    }
    // Run after the queue has been cleaned, so a callback can start another asynchronous load
    // without upsetting the iteration above.
    for (auto& op : finished) {
        op->progress = 1.f;
        op->isDone = true;
        for (auto& cb : op->completed) cb();
    }
}

void SceneManager::LoadNow(const std::string& name) {
    auto it = builders.find(name);
    if (it == builders.end()) {
        Debug::LogError("Scene '" + name + "' cannot be loaded: no scene of that name is registered");
        return;
    }
    Engine& engine = Engine::Current();
    unloading = true;
    engine.DestroyAllObjects(false);
    unloading = false;
    active = name;
    // A copy, so the running builder survives if its name is registered again meanwhile.
    Builder builder = it->second;
    {
        LifecycleBatch batch;
        builder();
    }
    engine.ForEachSystem([](EngineSystem& s) { s.OnSceneChanged(); });
    // Iterating over a copy lets a callback add or remove callbacks; such changes count from the
    // next switch.
    auto callbacks = loadedCallbacks;
    for (auto& [id, cb] : callbacks) cb(name);
}

void SceneManager::Clear() {
    asyncOps.clear();
    pending.clear();
    loadedCallbacks.clear();
}
