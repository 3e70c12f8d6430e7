#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench/navigation/bench_arena.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/navigation/navigation_system.hpp"

namespace {
constexpr int AgentCount = 65;

Vector2 RandomWalkable(const NavMesh2D& mesh, std::mt19937& rng) {
    std::uniform_real_distribution<float> x(BenchFloorMin.x, BenchFloorMax.x), y(BenchFloorMin.y, BenchFloorMax.y);
    Vector2 p;
    mesh.FindNearestPoint({x(rng), y(rng)}, p);
    return p;
}

// One frame of the arena with 65 agents, each picking a new destination every three seconds or so
// (as the enemy tanks do); with `beamPeriod` > 0 a beam obstacle across the middle switches every
// that many frames, so agents whose paths cross it re-plan.
void RunAgents(benchmark::State& state, int beamPeriod) {
    Engine engine;
    NavMesh2D& mesh = engine.System<NavigationSystem>().Mesh();
    mesh.Build(BenchFloorMin, BenchFloorMax, BenchObstacles());
    std::mt19937 rng(11);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < AgentCount; ++i) {
        GameObject* g = GameObject::Create("Agent");
        g->transform()->SetPosition(RandomWalkable(mesh, rng));
        NavMeshAgent* a = g->AddComponent<NavMeshAgent>();
        a->updateRotation = false;
        a->speed = 1.5f;
        agents.push_back(a);
    }
    GameObject* beam = GameObject::Create("Beam");
    beam->transform()->SetEulerAngles({0, 0, 90});
    beam->AddComponent<NavMeshObstacle>()->size = {8, 0.2f, 1};
    beam->SetActive(false);

    long frame = 0;
    double travelled = 0;
    for (auto _ : state) {
        for (int i = 0; i < AgentCount; ++i)
            if ((frame + i * 3) % 180 == 0 || !agents[i]->hasPath())
                agents[i]->SetDestination(RandomWalkable(mesh, rng));
        if (beamPeriod > 0 && frame % beamPeriod == 0) beam->SetActive(!beam->activeSelf());
        engine.Step();
        for (const NavMeshAgent* a : agents) travelled += a->velocity().magnitude() / 60.0;
        ++frame;
    }
    // Sanity: the agents really drive (units per agent per second) and the beam really switches.
    state.counters["agentSpeed"] = travelled / AgentCount / (static_cast<double>(frame) / 60.0);
    state.counters["meshVersion"] = mesh.Version();
}
}  // namespace

static void BM_AgentsFrame(benchmark::State& state) { RunAgents(state, 0); }
BENCHMARK(BM_AgentsFrame)->Unit(benchmark::kMicrosecond);

static void BM_AgentsFrameWithSwitchingBeam(benchmark::State& state) { RunAgents(state, 60); }
BENCHMARK(BM_AgentsFrameWithSwitchingBeam)->Unit(benchmark::kMicrosecond);
