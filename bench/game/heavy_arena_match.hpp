#pragma once
// The heavy arena as a level of the game: the scenario's walls and tank places as a level record,
// built by the level builder, the game's own enemy tanks hunting an invulnerable player, and pooled
// enemy bullets topped up to a count each frame. Shared by the whole-frame benchmark and the soak.
#include <cmath>
#include <vector>

#include "bench/physics/heavy_arena.hpp"
#include "content/content.hpp"
#include "engine/core/core.hpp"
#include "game/core/game_system.hpp"
#include "game/match/match_runner.hpp"
#include "game/tanks/bullet.hpp"
#include "game/tanks/enemy_tank.hpp"
#include "game/tanks/player_controller.hpp"
#include "game/tanks/player_tank.hpp"

namespace heavy_arena {

inline constexpr int kLevel = 900;
// The arena base is centred on the origin; the scenario's arena runs from (0, 0).
inline const Vector2 kOffset{-ArenaWidth / 2, -ArenaHeight / 2};

inline GObject Placed(const char* path, Point p) {
    return GObject{path,
                   MyTransform(MyVector3(p.x + kOffset.x, p.y + kOffset.y, 0), MyVector3(0, 0, 0), MyVector3(1, 1, 1)),
                   true};
}

inline SceneData HeavyArenaLevel(int enemies) {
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

inline int BulletsInFlight(const std::vector<EnemyTank*>& enemies) {
    int n = 0;
    for (EnemyTank* e : enemies)
        if (e->BulletPool) n += e->BulletPool->CountActive();
    return n;
}

// Tops the bullets up to `count`, each from a random enemy in a random direction.
inline void KeepBulletsFlying(const std::vector<EnemyTank*>& enemies, Stream& bullets, int count) {
    for (int n = BulletsInFlight(enemies); n < count; ++n) {
        EnemyTank* shooter = enemies[static_cast<size_t>(bullets.Next() * static_cast<float>(enemies.size()))];
        float a = bullets.Next() * TwoPi;
        if (!shooter->BulletPool || !shooter->gameObject()->activeInHierarchy()) continue;
        GameObject* b = shooter->BulletPool->Get();
        b->transform()->SetPosition(shooter->transform()->position());
        if (auto* flying = b->GetComponent<::Bullet>()) flying->SetTarget({std::cos(a), std::sin(a), 0});
    }
}
// Builds the arena with `enemies` enemies into the running engine (content registered, randomness
// seeded 1) and plays past the enemies' first wait, so they hunt and fire from there on. The hunters;
// none when the level did not build.
inline std::vector<EnemyTank*> StartHeavyArenaMatch(Engine& engine, int enemies) {
    Random::InitState(1);
    RegisterContent();
    GameSystem::SceneDatas = std::vector<SceneData>{HeavyArenaLevel(enemies)};
    if (!StartDataLevel(kLevel)) return {};
    if (auto* pc = PlayerController::Instance())
        if (auto* player = dynamic_cast<PlayerTank*>(pc->tank.get())) player->IsBatTu = true;
    engine.RunFrames(90);
    return FindObjectsOfType<EnemyTank>();
}

}  // namespace heavy_arena
