// What drawing one frame of a shipped level asks of the back end, and what it costs: level 8 played
// two seconds in, then its drawing phase alone, frozen, once into the null back end (the engine's
// own submission: sorting the drawables, placing and tinting each sprite) and once into the SDL
// software surface of headless screenshots (the submission plus rasterising it).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/content.hpp"
#include "engine/core/app_paths.hpp"
#include "engine/core/core.hpp"
#include "engine/core/player_prefs.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "game/core/game_system.hpp"
#include "game/match/match_runner.hpp"

namespace {
void DrawLevel8(benchmark::State& state, bool software) {
    auto folder = std::filesystem::temp_directory_path() / "tank-battle-bench";
    std::filesystem::create_directories(folder);
    AppPaths::SetDataFolder(folder);
    PlayerPrefs::Load(folder);
    Engine engine;
    Random::InitState(1);
    auto& render = engine.System<RenderSystem>();
    if (software) render.SetRenderer(SdlRenderer::CreateOffscreen(1280, 720));
    else render.SetRenderer(std::make_unique<NullRenderer>(1280, 720));
    RegisterContent();
    if (!StartDataLevel(8)) {
        state.SkipWithError("level 8 did not start");
        return;
    }
    engine.RunFrames(120);
    render.renderer()->ResetCounts();
    long frames = 0;
    for (auto _ : state) {
        render.Draw();
        ++frames;
    }
    const Renderer::Counts& n = render.renderer()->counts();
    auto per = [frames](int count) { return static_cast<double>(count) / static_cast<double>(frames); };
    state.counters["copies"] = per(n.copies);
    state.counters["triangle_batches"] = per(n.triangleBatches);
    state.counters["boxes"] = per(n.boxes);
    state.counters["texture_switches"] = per(n.textureSwitches);
    state.counters["drawables"] = static_cast<double>(render.worldRendererCount());
}

void DrawPhaseNullBackEnd(benchmark::State& state) { DrawLevel8(state, false); }
void DrawPhaseSoftwareSurface(benchmark::State& state) { DrawLevel8(state, true); }
}  // namespace

BENCHMARK(DrawPhaseNullBackEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawPhaseSoftwareSurface)->Unit(benchmark::kMicrosecond);
