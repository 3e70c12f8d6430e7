#pragma once
// The heavy arena load scenario shared by the physics benchmarks: constants, the three random
// streams, the layout and the sanity counters. Each benchmark drives the same steps through its own API.
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace heavy_arena {

constexpr float ArenaWidth = 24.f;
constexpr float ArenaHeight = 14.f;
constexpr float WallSize = 0.64f;
constexpr int WallCount = 120;
constexpr float TankSize = 0.5f;
constexpr int TankCount = 65;
constexpr float TankSpeed = 1.5f;
constexpr int RetargetEvery = 180;
constexpr float BulletRadius = 0.05f;
constexpr float BulletSpeed = 6.f;
constexpr int BulletCount = 500;
constexpr float RayLength = 6.4f;
constexpr int Steps = 600;
constexpr float StepDt = 1.f / 60.f;
constexpr float TwoPi = 6.28318530717958647692f;

// s = (s * 1103515245 + 12345) mod 2^31; each draw yields s / 2^31.
class Stream {
public:
    explicit Stream(std::uint32_t seed) : s(seed) {}
    float Next() {
        s = static_cast<std::uint32_t>((static_cast<std::uint64_t>(s) * 1103515245u + 12345u) % 2147483648u);
        float v = static_cast<float>(s) / 2147483648.f;
        // Rounding to float can reach 1 for the largest states; the stream promises [0, 1).
        return v < 1.f ? v : 0.99999994f;
    }

private:
    std::uint32_t s;
};

struct Point {
    float x, y;
};

struct Layout {
    std::vector<Point> walls;
    std::vector<Point> tanks;
};

// Border pieces, then interior blocks, then tanks (the scenario's 65 unless asked otherwise, at most
// the 252 free cells), all drawn from the layout stream (seed 1).
inline Layout BuildLayout(int tankCount = TankCount) {
    Layout out;
    Stream layout(1);
    const float h = WallSize / 2.f;
    for (int i = 0; i <= 34; ++i) {
        float x = h + i * (ArenaWidth - WallSize) / 34.f;
        out.walls.push_back({x, h});
        out.walls.push_back({x, ArenaHeight - h});
    }
    for (int j = 1; j <= 19; ++j) {
        float y = h + j * (ArenaHeight - WallSize) / 20.f;
        out.walls.push_back({h, y});
        out.walls.push_back({ArenaWidth - h, y});
    }
    std::set<std::pair<int, int>> used;
    while (static_cast<int>(out.walls.size()) < WallCount) {
        int cx = 2 + static_cast<int>(std::floor(layout.Next() * 20.f));
        int cy = 2 + static_cast<int>(std::floor(layout.Next() * 10.f));
        if (used.insert({cx, cy}).second) out.walls.push_back({cx + 0.5f, cy + 0.5f});
    }
    while (static_cast<int>(out.tanks.size()) < tankCount) {
        int cx = 1 + static_cast<int>(std::floor(layout.Next() * 22.f));
        int cy = 1 + static_cast<int>(std::floor(layout.Next() * 12.f));
        if (used.insert({cx, cy}).second) out.tanks.push_back({cx + 0.5f, cy + 0.5f});
    }
    return out;
}

// The target stream (seed 2): x first, then y.
inline Point NextTarget(Stream& targets) {
    float x = 1.f + targets.Next() * 22.f;
    float y = 1.f + targets.Next() * 12.f;
    return {x, y};
}

// The bullet stream (seed 3): which tank the bullet restarts from, then its angle.
struct BulletStart {
    int tank;
    Point direction;
};
inline BulletStart NextBulletStart(Stream& bullets) {
    int k = static_cast<int>(std::floor(bullets.Next() * TankCount));
    float a = bullets.Next() * TwoPi;
    return {k, {std::cos(a), std::sin(a)}};
}

// Velocity towards the target (zero when within 0.05), keeping the last non-zero heading.
inline Point SteerTowards(Point position, Point target, Point& heading) {
    float dx = target.x - position.x, dy = target.y - position.y;
    float len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0.05f) return {0.f, 0.f};
    heading = {dx / len, dy / len};
    return {heading.x * TankSpeed, heading.y * TankSpeed};
}

inline bool InsideArena(Point p) { return p.x >= 0.f && p.x <= ArenaWidth && p.y >= 0.f && p.y <= ArenaHeight; }

struct Counters {
    long bulletResets = 0;
    long rayHitsPlayer = 0;
    long rayHitsOther = 0;
    long rayMisses = 0;
    long outsideArena = 0;
};

// Peak resident set of the process in KiB.
long PeakMemoryKiB();

// Wall time and this thread's CPU time of the timed stretches, in seconds. On a loaded machine
// the CPU time leaves out the waits for a core, so it compares runs better than the wall time.
class Stopwatch {
public:
    void Start() {
        wallStart = std::chrono::steady_clock::now();
        cpuStart = CpuNow();
    }
    void Stop() {
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        cpuSeconds += CpuNow() - cpuStart;
    }
    double wall() const { return wallSeconds; }
    double cpu() const { return cpuSeconds; }

private:
    static double CpuNow() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    std::chrono::steady_clock::time_point wallStart;
    double cpuStart = 0;
    double wallSeconds = 0;
    double cpuSeconds = 0;
};

// Counters of the last run, and the stepping time per fixed step averaged over all runs.
inline void Report(benchmark::State& state, const Counters& c, const Stopwatch& stepping) {
    double rays = static_cast<double>(c.rayHitsPlayer + c.rayHitsOther + c.rayMisses);
    state.counters["bullet_resets"] = static_cast<double>(c.bulletResets);
    state.counters["rays"] = rays;
    state.counters["ray_player_pct"] = rays > 0 ? 100.0 * c.rayHitsPlayer / rays : 0.0;
    state.counters["ray_blocked_pct"] = rays > 0 ? 100.0 * c.rayHitsOther / rays : 0.0;
    state.counters["ray_miss_pct"] = rays > 0 ? 100.0 * c.rayMisses / rays : 0.0;
    state.counters["outside_arena"] = static_cast<double>(c.outsideArena);
    state.counters["peak_rss_KiB"] = static_cast<double>(PeakMemoryKiB());
    double runs = static_cast<double>(state.iterations());
    state.counters["per_step_us"] = runs > 0 ? stepping.wall() * 1e6 / (runs * Steps) : 0.0;
    state.counters["cpu_per_step_us"] = runs > 0 ? stepping.cpu() * 1e6 / (runs * Steps) : 0.0;
}

}  // namespace heavy_arena
