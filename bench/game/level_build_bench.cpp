// Building data levels into the arena scene, as the loading screen does between its curtains: the
// arena base, every placed object, the stages with one navigation-mesh rebuild each, and the start
// of the match. The scene load before each build is not timed.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/content.hpp"
#include "engine/core/app_paths.hpp"
#include "engine/core/core.hpp"
#include "engine/core/player_prefs.hpp"
#include "engine/navigation/nav_mesh_surface_2d.hpp"
#include "game/core/game_system.hpp"
#include "game/level/level_deserialize.hpp"

namespace {
int PlacedObjects(const SceneData& level) {
    int count = 0;
    for (const StageData& sd : *level.StageData) count += static_cast<int>(sd.monsters->size());
    return count + static_cast<int>(level.LevelData->Projectiles->size() + level.LevelData->Grid->size());
}

// The shipped level with the most objects (enemy tanks counted once per stage).
const SceneData* LargestLevel() {
    const SceneData* largest = nullptr;
    for (const SceneData& level : *GameSystem::SceneDatas)
        if (!largest || PlacedObjects(level) > PlacedObjects(*largest)) largest = &level;
    return largest;
}

// One engine with the game's content and the shipped level file, settings in a scratch folder.
class World {
public:
    World() {
        folder = std::filesystem::temp_directory_path() / "tank-battle-bench";
        std::filesystem::create_directories(folder);
        AppPaths::SetDataFolder(folder);
        PlayerPrefs::Load(folder);
        RegisterContent();
        GameSystem::LoadData();
    }
    // Loads a fresh arena scene and returns its level builder.
    LevelDeserialize* FreshArena() {
        engine.Scenes().LoadNow("test");
        return GameObject::Find("Level Deserialize")->GetComponent<LevelDeserialize>();
    }

private:
    Engine engine;
    std::filesystem::path folder;
};

void BuildLevel(benchmark::State& state, World& world, const SceneData* level) {
    LevelDeserialize* builder = world.FreshArena();
    builder->Init(level);
    int stages = static_cast<int>(level->StageData->size());
    for (auto _ : state) {
        state.PauseTiming();
        builder = world.FreshArena();
        state.ResumeTiming();
        builder->Init(level);
    }
    state.counters["stages"] = stages;
    state.counters["objects"] = PlacedObjects(*level);
    state.counters["per_stage"] =
        benchmark::Counter(stages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BuildLargestLevel(benchmark::State& state) {
    World world;
    const SceneData* level = LargestLevel();
    state.SetLabel("level " + std::to_string(level->Level));
    BuildLevel(state, world, level);
}
BENCHMARK(BM_BuildLargestLevel)->Unit(benchmark::kMillisecond);

// The share of one stage that is the navigation-mesh rebuild, on the largest level's arena.
void BM_RebuildLargestArenaMesh(benchmark::State& state) {
    World world;
    const SceneData* level = LargestLevel();
    world.FreshArena()->Init(level);
    auto* surface = GameObject::Find("Navmesh")->GetComponent<NavMeshSurface2D>();
    for (auto _ : state) benchmark::DoNotOptimize(surface->BuildNavMesh());
    state.SetLabel("level " + std::to_string(level->Level));
}
BENCHMARK(BM_RebuildLargestArenaMesh)->Unit(benchmark::kMillisecond);

void BM_BuildShippedLevel(benchmark::State& state) {
    World world;
    const SceneData* level = GameSystem::GetScene(static_cast<int>(state.range(0)));
    if (!level) {
        state.SkipWithError("no such level");
        return;
    }
    BuildLevel(state, world, level);
}
BENCHMARK(BM_BuildShippedLevel)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);
}  // namespace
