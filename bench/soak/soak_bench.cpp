// The soak: the game played for a long time in one process, its resident memory sampled from
// /proc/self/statm and printed as a table, to find what grows. Two runs:
//   SoakLevels      the bot plays every level of the game in turn, each in a fresh GameApp (a new
//                   engine, the level file, stored settings), over and over;
//   SoakHeavyArena  one heavy-arena match (shared/bench/heavy-arena.md) kept going, with its 500
//                   bullets topped up every frame ("b": bullets in flight / made by the pools, "c": components alive).
// Each runs for TB_SOAK_SECONDS of wall time (default 60); a real soak is 300 or more:
//   TB_SOAK_SECONDS=450 build/bench_soak
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_app.hpp"
#include "app/playable_levels.hpp"
#include "bench/game/heavy_arena_match.hpp"
#include "engine/core/app_paths.hpp"
#include "engine/core/debug.hpp"

namespace {
using Clock = std::chrono::steady_clock;

double SoakSeconds() {
    const char* text = std::getenv("TB_SOAK_SECONDS");
    const double seconds = text ? std::atof(text) : 0.0;
    return seconds > 0 ? seconds : 60.0;
}

long ResidentKiB() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// What the allocator has handed out and not had back: beside the resident size it tells memory in
// use from memory the allocator keeps.
long HeapInUseKiB() { return static_cast<long>(mallinfo2().uordblks / 1024); }

// Rows of (wall seconds, game frames, what is playing, resident KiB, its growth, heap in use KiB),
// printed as they come, and the growth from the first sample to the last.
class RssTable {
public:
    explicit RssTable(const char* name) : start(Clock::now()) {
        std::printf("\n%s: resident memory\n%8s %10s %-18s %10s %10s %10s\n", name, "wall s", "frames", "playing",
                    "RSS KiB", "growth", "heap KiB");
    }
    void Sample(long frames, const std::string& playing) {
        const long rss = ResidentKiB();
        if (first < 0) first = rss;
        last = rss;
        std::printf("%8.0f %10ld %-18s %10ld %+10ld %10ld\n", Elapsed(), frames, playing.c_str(), rss, rss - first,
                    HeapInUseKiB());
        std::fflush(stdout);
    }
    double Elapsed() const { return std::chrono::duration<double>(Clock::now() - start).count(); }
    void Report(benchmark::State& state, long frames) const {
        state.counters["rss_first_KiB"] = static_cast<double>(first);
        state.counters["rss_last_KiB"] = static_cast<double>(last);
        state.counters["growth_KiB_per_min"] = static_cast<double>(last - first) * 60.0 / Elapsed();
        state.counters["frames"] = static_cast<double>(frames);
    }

private:
    Clock::time_point start;
    long first = -1, last = 0;
};

void SoakLevels(benchmark::State& state) {
    std::string error;
    const std::optional<std::vector<int>> levels = PlayableLevels("", &error);
    if (!levels || levels->empty()) {
        state.SkipWithError(("no levels to play: " + error).c_str());
        return;
    }
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tb-soak-data";
    const double seconds = SoakSeconds();
    for (auto _ : state) {
        RssTable table("SoakLevels");
        long frames = 0;
        for (size_t round = 0; table.Elapsed() < seconds; ++round) {
            const int level = (*levels)[round % levels->size()];
            CommandLine cl;
            cl.headless = cl.autoplay = cl.mute = true;
            cl.level = level;
            cl.seed = static_cast<unsigned>(1 + round / levels->size());
            cl.dataDir = data.string();
            GameApp app(cl);
            if (!app.Begin()) {
                state.SkipWithError(("level " + std::to_string(level) + " did not start").c_str());
                return;
            }
            while (app.Running()) {
                app.StepFrame(1.f / 60.f);
                ++frames;
            }
            table.Sample(frames, "level " + std::to_string(level));
        }
        table.Report(state, frames);
    }
    std::filesystem::remove_all(data);
}

// The bullets in flight and in the pools, and the components alive: a count that climbs is what grows.
std::string ArenaCounts(const std::vector<EnemyTank*>& hunters) {
    int pooled = 0;
    for (EnemyTank* e : hunters)
        if (e->BulletPool) pooled += static_cast<int>(e->BulletPool->list.size());
    return std::to_string(heavy_arena::BulletsInFlight(hunters)) + "/" + std::to_string(pooled) + " b, " +
           std::to_string(Engine::Current().LiveComponents().size()) + " c";
}

void SoakHeavyArena(benchmark::State& state) {
    AppPaths::SetDataFolder(std::filesystem::temp_directory_path() / "tb-soak-data");
    const double seconds = SoakSeconds();
    for (auto _ : state) {
        Engine engine;
        std::vector<EnemyTank*> hunters = heavy_arena::StartHeavyArenaMatch(engine, heavy_arena::TankCount - 1);
        if (hunters.empty()) {
            state.SkipWithError("the heavy arena level did not build");
            return;
        }
        RssTable table("SoakHeavyArena");
        heavy_arena::Stream shots(3);
        long frames = 0;
        // Twenty samples over the run.
        for (double next = 0; table.Elapsed() < seconds; ++frames) {
            heavy_arena::KeepBulletsFlying(hunters, shots, heavy_arena::BulletCount);
            engine.Step(heavy_arena::StepDt);
            if (table.Elapsed() >= next) {
                table.Sample(frames, ArenaCounts(hunters));
                next += seconds / 20;
            }
        }
        table.Sample(frames, ArenaCounts(hunters));
        table.Report(state, frames);
    }
}
}  // namespace

BENCHMARK(SoakLevels)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(SoakHeavyArena)->Unit(benchmark::kSecond)->Iterations(1);
