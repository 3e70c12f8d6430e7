// The game in a browser page: the desktop program's run, driven by the page's animation frames.
// The page passes the command line in its address (?--headless&--level&1), mounts the browser's
// storage at the save folder before this starts, and copies it back to the browser as it changes.
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/game_app.hpp"
#include "app/program.hpp"
#include "engine/core/app_paths.hpp"

namespace {
// The built-in files packed into the page's data, and the folder the page keeps in browser storage.
constexpr const char* kBuiltInFolder = "/data";
constexpr const char* kSaveFolder = "/save";
// A headless run plays its fixed frames in slices of this many milliseconds a browser frame, so the
// page stays responsive and its console shows the result when the match is decided.
constexpr double kHeadlessSliceMs = 15;
// Headless frames are a fixed 1/60 s, as on the desktop; a window frame counts at most 0.1 s.
constexpr float kHeadlessFrame = 1.f / 60.f;
constexpr float kLongestFrame = 0.1f;

struct WebRun {
    std::unique_ptr<GameApp> app;
    bool headless = false;
    double lastFrameMs = 0;
    bool shown = false;
};

EM_JS(void, TellPageRunEnded, (int code), {
    if (Module.onRunEnded) Module.onRunEnded(code);
});

EM_JS(void, TellPageFirstFrame, (), {
    if (Module.onFirstFrame) Module.onFirstFrame();
});

void Tick(void* arg) {
    auto* run = static_cast<WebRun*>(arg);
    const double now = emscripten_get_now();
    if (run->headless) {
        while (run->app->Running() && emscripten_get_now() - now < kHeadlessSliceMs)
            run->app->StepFrame(kHeadlessFrame);
    } else if (run->app->Running()) {
        run->app->StepFrame(std::min(static_cast<float>((now - run->lastFrameMs) / 1000.0), kLongestFrame));
    }
    run->lastFrameMs = now;
    if (!run->shown) {
        run->shown = true;
        TellPageFirstFrame();
    }
    if (run->app->Running()) return;
    const int code = run->app->Finish();
    emscripten_cancel_main_loop();
    delete run;
    TellPageRunEnded(code);
}
}  // namespace

int main(int argc, char** argv) {
    CommandLine cl = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (std::optional<int> code = RunWithoutPlaying(cl)) {
        TellPageRunEnded(*code);
        return *code;
    }
    AppPaths::SetResourceFolder(kBuiltInFolder);
    AppPaths::SetDataFolder(kSaveFolder);
    auto* run = new WebRun{std::make_unique<GameApp>(cl), cl.headless, emscripten_get_now()};
    if (!run->app->Begin()) {
        delete run;
        TellPageRunEnded(1);
        return 1;
    }
    // The page scales the canvas to the screen; a fixed-size window keeps SDL from resizing the game's
    // 1280 x 720 window to the scaled size (which shrinks the arena inside it).
    if (SDL_Window* window = SDL_GetWindowFromID(1)) SDL_SetWindowResizable(window, SDL_FALSE);
    emscripten_set_main_loop_arg(Tick, run, 0, false);
    return 0;
}
