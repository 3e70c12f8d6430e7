#pragma once
// A facility the frame loop drives (input, physics, tweens, drawing, audio...). Obtain one with
// Engine::Current().System<T>(); it is created on first use and lives as long as the engine.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Start of the frame, before any component runs (input polling).
    virtual void BeginFrame(float /*realDeltaTime*/) {}
    // Once per fixed step of scaled time, after the components' FixedUpdate.
    virtual void FixedStep(float /*fixedDeltaTime*/) {}
    // After coroutines, before LateUpdate.
    virtual void UpdateTweens(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    // After LateUpdate.
    virtual void Draw() {}
    // After end-of-frame destruction and any scene switch.
    virtual void EndOfFrame() {}
    // Right after a new scene has been built.
    virtual void OnSceneChanged() {}
};
