#pragma once
// Frame-rate settings of the run. The window's frame loop reads them; headless runs ignore them.
struct Application {
    // Frames per second the window aims for; -1 leaves it to the platform.
    static inline int targetFrameRate = -1;
    // 0 = vertical sync off; n = wait for every n-th display refresh.
    static inline int vSyncCount = 1;
    // True only inside an editor; this game never runs in one.
    static constexpr bool isEditor = false;
};
