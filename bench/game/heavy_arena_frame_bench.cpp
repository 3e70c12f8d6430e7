// The heavy arena as a real match: the same walls and tank places as the physics benchmark, but built
// by the level builder from a level record, with the game's own enemy tanks hunting the player over the
// navigation mesh and 500 pooled enemy bullets kept in flight. Each iteration times 600 whole headless
// frames (everything but drawing to a screen), to compare with the plain Box2D step of the same bodies
// (bench_physics' HeavyArenaRaw).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/game/heavy_arena_match.hpp"
#include "bench/physics/heavy_arena.hpp"
#include "engine/core/app_paths.hpp"

namespace {
using namespace heavy_arena;

// 600 whole frames of the arena with `enemies` hunting enemies and `bullets` in flight, timed by
// `frames`; false when the arena did not build.
bool RunArena(benchmark::State& state, int enemies, int bullets, Stopwatch& frames, long& enemiesAlive,
              long& bulletsAtEnd) {
    Engine engine;
    std::vector<EnemyTank*> hunters = StartHeavyArenaMatch(engine, enemies);
    if (hunters.empty()) {
        state.SkipWithError("the heavy arena level did not build");
        return false;
    }
    Stream shots(3);
    double wallBefore = frames.wall();
    frames.Start();
    for (int frame = 0; frame < Steps; ++frame) {
        KeepBulletsFlying(hunters, shots, bullets);
        engine.Step(StepDt);
    }
    frames.Stop();
    state.SetIterationTime(frames.wall() - wallBefore);
    enemiesAlive = static_cast<long>(FindObjectsOfType<EnemyTank>().size());
    bulletsAtEnd = heavy_arena::BulletsInFlight(hunters);
    return true;
}

void ReportFrames(benchmark::State& state, const Stopwatch& frames) {
    double count = static_cast<double>(Steps) * static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = frames.wall() * 1000.0 / count;
    state.counters["cpu_ms_per_frame"] = frames.cpu() * 1000.0 / count;
}

void HeavyArenaWholeFrame(benchmark::State& state) {
    AppPaths::SetDataFolder(std::filesystem::temp_directory_path() / "tb-bench-data");
    long enemiesAlive = 0, bulletsAtEnd = 0;
    Stopwatch frames;
    for (auto _ : state)
        if (!RunArena(state, TankCount - 1, BulletCount, frames, enemiesAlive, bulletsAtEnd)) return;
    ReportFrames(state, frames);
    state.counters["enemies_alive"] = static_cast<double>(enemiesAlive);
    state.counters["bullets_in_flight"] = static_cast<double>(bulletsAtEnd);
    state.counters["peak_rss_KiB"] = static_cast<double>(PeakMemoryKiB());
}
// The same frame with more or fewer enemies (16 to 128, 500 bullets) and bullets (125 to 1000, 64
// enemies): each row is one size; a doubling should cost at most about double.
void HeavyArenaScaling(benchmark::State& state) {
    AppPaths::SetDataFolder(std::filesystem::temp_directory_path() / "tb-bench-data");
    auto enemies = static_cast<int>(state.range(0));
    auto bullets = static_cast<int>(state.range(1));
    long enemiesAlive = 0, bulletsAtEnd = 0;
    Stopwatch frames;
    for (auto _ : state)
        if (!RunArena(state, enemies, bullets, frames, enemiesAlive, bulletsAtEnd)) return;
    state.counters["enemies"] = enemies;
    state.counters["bullets"] = bullets;
    ReportFrames(state, frames);
    state.counters["bullets_in_flight"] = static_cast<double>(bulletsAtEnd);
}
}  // namespace

BENCHMARK(HeavyArenaScaling)
    ->ArgNames({"enemies", "bullets"})
    ->Args({16, 500})
    ->Args({32, 500})
    ->Args({64, 500})
    ->Args({128, 500})
    ->Args({64, 125})
    ->Args({64, 250})
    ->Args({64, 1000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(HeavyArenaWholeFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
