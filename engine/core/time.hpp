#pragma once
// Frame timing. The engine writes these at the start of each frame; everything else reads them.
// deltaTime = real frame time × timeScale (inside FixedUpdate it is fixedDeltaTime).
struct Time {
    static inline float timeScale = 1.f;
    static inline float deltaTime = 0.f;
    static inline float unscaledDeltaTime = 0.f;
    static inline float fixedDeltaTime = 1.f / 60.f;
    // Game time since start (scaled), unscaled time, and real time since start.
    static inline float time = 0.f;
    static inline float unscaledTime = 0.f;
    static inline float realtimeSinceStartup = 0.f;
    static inline double timeAsDouble = 0.0;
    static inline double realtimeAsDouble = 0.0;
    static inline int frameCount = 0;

    static void Reset() {
        timeScale = 1.f;
        deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = 0.f;
        timeAsDouble = realtimeAsDouble = 0.0;
        fixedDeltaTime = 1.f / 60.f;
        frameCount = 0;
    }
};
