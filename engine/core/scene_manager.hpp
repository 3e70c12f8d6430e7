#pragma once
// Named scenes built by code. A load switches scenes at the end of the frame: every object of the
// old scene except the survivors is destroyed (IsSceneUnloading() is true meanwhile), then the new
// scene's builder runs.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/async_operation.hpp"

class SceneManager {
public:
    using Builder = std::function<void()>;

    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    // Switches at the end of the current frame. An unknown name logs an error and changes nothing.
    static void LoadScene(const std::string& name);
    // Completes on a later frame (progress 0 → 0.9 → 1); with allowSceneActivation false it waits at 0.9.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static const std::string& ActiveSceneName();
    static bool IsSceneUnloading();
    // Called after every scene switch with the new scene's name.
    static int AddSceneLoaded(std::function<void(const std::string&)> callback);
    static void RemoveSceneLoaded(int id);

    // Switches now (start-up and tests); not from inside a frame's component steps.
    void LoadNow(const std::string& name);
    // Applies a pending load; called by the engine at the end of the frame.
    void ApplyPending();
    void AdvanceAsync();
    void Clear();

private:
    friend class Engine;
    std::map<std::string, Builder> builders;
    std::string active;
    std::string pending;
    std::vector<std::shared_ptr<AsyncOperation>> asyncOps;
    std::map<int, std::function<void(const std::string&)>> loadedCallbacks;
    int nextCallbackId = 1;
    bool unloading = false;
};
