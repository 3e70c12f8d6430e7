// The heavy arena as a real match: the same walls and tank places as the physics benchmark, but built
// by the level builder from a level record, with the game's own enemy tanks hunting the player over the
// navigation mesh and 500 pooled enemy bullets kept in flight. Each iteration times 600 whole headless
// frames (everything but drawing to a screen), to compare with the plain Box2D step of the same bodies
// (bench_physics' HeavyArenaRaw).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/physics/heavy_arena.hpp"
#include "content/content.hpp"
#include "engine/core/app_paths.hpp"
#include "engine/core/core.hpp"
#include "game/core/game_system.hpp"
#include "game/match/game_controller.hpp"
#include "game/match/match_runner.hpp"
#include "game/tanks/bullet.hpp"
#include "game/tanks/enemy_tank.hpp"
#include "game/tanks/player_controller.hpp"
#include "game/tanks/player_tank.hpp"

namespace {
using namespace heavy_arena;

constexpr int kLevel = 900;
// The arena base is centred on the origin; the scenario's arena runs from (0, 0).
const Vector2 kOffset{-ArenaWidth / 2, -ArenaHeight / 2};

GObject Placed(const char* path, Point p) {
    return GObject{path,
                   MyTransform(MyVector3(p.x + kOffset.x, p.y + kOffset.y, 0), MyVector3(0, 0, 0), MyVector3(1, 1, 1)),
                   true};
}

SceneData HeavyArenaLevel(int enemies) {
    Layout layout = BuildLayout(enemies + 1);
    SceneData level;
    level.Level = kLevel;
    level.Map = MapType::Medium;
    level.PlayerTankPosition = MyVector3(layout.tanks[0].x + kOffset.x, layout.tanks[0].y + kOffset.y, 0);
    StageData stage;
    stage.StageNumber = 1;
    for (Point w : layout.walls) level.LevelData->Grid->push_back(Placed("Prefabs/Grid/Wall", w));
    for (size_t i = 1; i < layout.tanks.size(); ++i) {
        level.LevelData->Enemies->push_back(Placed("Prefabs/Enemy/Enemy", layout.tanks[i]));
        stage.monsters->push_back(level.LevelData->Enemies->back());
    }
    level.StageData->push_back(stage);
    return level;
}

int BulletsInFlight(const std::vector<EnemyTank*>& enemies) {
    int n = 0;
    for (EnemyTank* e : enemies)
        if (e->BulletPool) n += e->BulletPool->CountActive();
    return n;
}

// Tops the bullets up to `count`, each from a random enemy in a random direction.
void KeepBulletsFlying(const std::vector<EnemyTank*>& enemies, Stream& bullets, int count) {
    for (int n = BulletsInFlight(enemies); n < count; ++n) {
        EnemyTank* shooter = enemies[static_cast<size_t>(bullets.Next() * static_cast<float>(enemies.size()))];
        float a = bullets.Next() * TwoPi;
        if (!shooter->BulletPool || !shooter->gameObject()->activeInHierarchy()) continue;
        GameObject* b = shooter->BulletPool->Get();
        b->transform()->SetPosition(shooter->transform()->position());
        if (auto* flying = b->GetComponent<::Bullet>()) flying->SetTarget({std::cos(a), std::sin(a), 0});
    }
}

// 600 whole frames of the arena with `enemies` hunting enemies and `bullets` in flight, timed by
// `frames`; false when the arena did not build.
bool RunArena(benchmark::State& state, int enemies, int bullets, Stopwatch& frames, long& enemiesAlive,
              long& bulletsAtEnd) {
    Engine engine;
    Random::InitState(1);
    RegisterContent();
    GameSystem::SceneDatas = std::vector<SceneData>{HeavyArenaLevel(enemies)};
    if (!StartDataLevel(kLevel)) {
        state.SkipWithError("the heavy arena level did not build");
        return false;
    }
    if (auto* pc = PlayerController::Instance())
        if (auto* player = dynamic_cast<PlayerTank*>(pc->tank.get())) player->IsBatTu = true;
    engine.RunFrames(90);  // past the enemies' first wait, so they hunt and fire from here on
    std::vector<EnemyTank*> hunters = FindObjectsOfType<EnemyTank>();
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
    bulletsAtEnd = BulletsInFlight(hunters);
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
