// "Lv 24": the first boss. A funnel of slanted walls leads past two pillars to a crate fort where the
// boss waits; the fort's crates fall when its stage starts.
#include "content/scenes/hand_built_arena.hpp"
#include "content/scenes/levels/hand_built_level_scenes.hpp"
#include "content/scenes/tier_looks.hpp"
#include "content/templates/enemy_templates.hpp"

void BuildBossGate() {
    // The floor is centred on the origin, so 22 by 12 means x from -11 to 11 and y from -6 to 6;
    // the positions below have to stay inside that.
    HandBuiltArena a(24, {22, 12}, TierLooks::Ember);
    // The two walls mirror each other and close in towards the fort: their centre lines run from
    // about y = ±4.2 at x = -5 to ±2.4 at x = -1.
    a.Wall({-3, 3.3f}, {4.4f, 0.64f}, -25);
    a.Wall({-3, -3.3f}, {4.4f, 0.64f}, 25);
    a.Pillar({2, 2.4f}, 0.6f);
    a.Pillar({2, -2.4f}, 0.6f);
    // Closes the fort from behind: it spans y from -2.1 to 2.1, with the boss's place at x = 8.6
    // between it and the crates.
    a.Wall({9.9f, 0}, {0.64f, 4.2f});
    a.FixedBeam({-7, 4.6f}, 0);
    a.TimedLaser({4.5f, 5.6f}, {4.5f, 3.4f}, false);
    // These crates are collected because the last stage clears them; the loose crate at (-1, 0) is
    // left out and stays.
    std::vector<GameObject*> fort;
    for (Vector2 at :
         {Vector2{6.8f, 1.3f}, Vector2{6.8f, 0}, Vector2{6.8f, -1.3f}, Vector2{8, 2.1f}, Vector2{8, -2.1f}})
        fort.push_back(a.Crate(at));
    a.Crate({-1, 0});
    a.Pickup("Heal", {-8, 3.6f});
    a.Pickup("Heal", {0, -4.6f});
    // Both pickups start inactive and are kept in variables for the stages that switch them on:
    // the triple shot in the third, the shield in the fourth.
    GameObject* shield = a.Pickup("Shield", {-2.5f, 0}, false);
    GameObject* triple = a.Pickup("TripleShot", {0, 4.6f}, false);

    a.AddStage({a.Enemy(EnemyTankPath, {8.5f, 4.2f}), a.Enemy(EnemyTankPath, {8.5f, -4.2f}),
                a.Enemy(MinionTankPath, {10.3f, 3}), a.Enemy(MinionTankPath, {10.3f, -3})});
    a.AddStage({a.Enemy(EnemyTankPath, {10.3f, 4.8f}), a.Enemy(EnemyTankPath, {10.3f, -4.8f}),
                a.Enemy(EnemyTankPath, {8.6f, 0}), a.Enemy(MinionTankPath, {5.5f, 5}),
                a.Enemy(MinionTankPath, {5.5f, -5})});
    a.AddStage({a.Enemy(EliteTankPath, {9.5f, 4.8f}), a.Enemy(EliteTankPath, {9.5f, -4.8f}),
                a.Enemy(MinionTankPath, {5.5f, 5}), a.Enemy(MinionTankPath, {5.5f, -5})},
               {triple});
    // The boss takes the spot inside the fort where a second-stage tank stood. The fort goes in as
    // the third argument, the objects to clear.
    a.AddStage({a.Enemy(BossTankPath, {8.6f, 0}), a.Enemy(MinionTankPath, {10.3f, 4.8f}),
                a.Enemy(MinionTankPath, {10.3f, -4.8f})},
               {shield}, fort);
    a.PlayerStart({-9, 0});
    a.Finish();
}
