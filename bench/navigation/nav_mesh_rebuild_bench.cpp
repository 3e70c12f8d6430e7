#include <benchmark/benchmark.h>

#include "bench/navigation/bench_arena.hpp"
#include "engine/navigation/nav_mesh_2d.hpp"

// A full rebuild, as the level builder does once per stage; the argument is the number of build threads.
static void BM_RebuildArena(benchmark::State& state) {
    NavMeshSettings settings;
    settings.buildThreads = static_cast<unsigned>(state.range(0));
    NavMesh2D mesh(settings);
    const auto obstacles = BenchObstacles();
    for (auto _ : state) {
        mesh.Build(BenchFloorMin, BenchFloorMax, obstacles);
        benchmark::DoNotOptimize(mesh.PolygonCount());
    }
    state.counters["polygons"] = mesh.PolygonCount();
}
BENCHMARK(BM_RebuildArena)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// A laser's obstacle switching on and off: only the tiles under it are rebuilt.
static void BM_ToggleObstacle(benchmark::State& state) {
    NavMesh2D mesh;
    mesh.Build(BenchFloorMin, BenchFloorMax, BenchObstacles());
    const NavShape beam = NavShape::Box({0, 0}, {0.2f, 4.f}, 30);
    for (auto _ : state) {
        const int id = mesh.AddObstacle(beam);
        mesh.Update();
        mesh.RemoveObstacle(id);
        mesh.Update();
    }
}
BENCHMARK(BM_ToggleObstacle)->Unit(benchmark::kMillisecond);

// One path query across the arena, the cost of one agent's re-plan.
static void BM_PathAcrossArena(benchmark::State& state) {
    NavMesh2D mesh;
    mesh.Build(BenchFloorMin, BenchFloorMax, BenchObstacles());
    std::vector<Vector2> corners;
    for (auto _ : state) {
        mesh.FindPath({-11.5f, -6.5f}, {11.5f, 6.5f}, corners);
        benchmark::DoNotOptimize(corners.data());
    }
    state.counters["corners"] = static_cast<double>(corners.size());
}
BENCHMARK(BM_PathAcrossArena)->Unit(benchmark::kMicrosecond);
