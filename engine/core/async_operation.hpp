#pragma once
// Progress of an asynchronous scene load; completes on a later frame.
#include <functional>
#include <string>
#include <vector>

class AsyncOperation {
public:
    std::string sceneName;
    bool isDone = false;
    float progress = 0.f;
    // While false the load stops at 0.9 and the scene is not switched.
    bool allowSceneActivation = true;
    std::vector<std::function<void()>> completed;
};
