// "Lv 32": the finale. A ring of pillars holds the middle, slanted walls shelter the player's end,
// timed lasers sweep the lanes, and after a boss comes a pair of them.
#include <cmath>

#include "content/scenes/hand_built_arena.hpp"
#include "content/scenes/levels/hand_built_level_scenes.hpp"
#include "content/scenes/tier_looks.hpp"
#include "content/templates/enemy_templates.hpp"

void BuildLastStand() {
    HandBuiltArena a(32, {24, 14}, TierLooks::Ember);
    for (int i = 0; i < 8; ++i) {
        // Starting at 22.5 degrees in steps of 45 keeps pillars off the axes. The first stands
        // near (3.33, 1.38) and the last mirrors it below, so an opening faces the player's side
        // and another the enemies'. Neighbouring centres are about 2.76 apart, which leaves
        // roughly 1.66 between pillars of radius 0.55.
        const float angle = (22.5f + 45.f * static_cast<float>(i)) * 3.14159265f / 180.f;
        a.Pillar({3.6f * std::cos(angle), 3.6f * std::sin(angle)}, 0.55f);
    }
    // These walls spread towards the middle: from about y = ±2.9 at x = -8.9 to ±4.3 at x = -5.1.
    a.Wall({-7, 3.6f}, {4, 0.64f}, 20);
    a.Wall({-7, -3.6f}, {4, 0.64f}, -20);
    // The crates shield the boss's place at (9, 0) from the front and are kept in a list so the
    // third stage can clear them.
    std::vector<GameObject*> bunker;
    for (Vector2 at : {Vector2{7.4f, 1.4f}, Vector2{7.4f, 0}, Vector2{7.4f, -1.4f}}) bunker.push_back(a.Crate(at));
    a.Wall({10.6f, 0}, {0.64f, 3.6f});
    // One laser starts live and the other off, so the upper and lower lanes are not both blocked
    // at the start.
    a.TimedLaser({3.5f, 5.9f}, {3.5f, 4.2f}, true);
    a.TimedLaser({3.5f, -4.2f}, {3.5f, -5.9f}, false);
    a.FixedBeam({-1, 5.3f}, 0);
    a.Pickup("Heal", {-9.5f, 5.3f});
    // These pickups stay inactive until a stage names them: the triple shot in the second, the
    // shield in the third, the heal in the fifth.
    GameObject* shield = a.Pickup("Shield", {-4, 0}, false);
    GameObject* triple = a.Pickup("TripleShot", {0, -5.5f}, false);
    GameObject* heal = a.Pickup("Heal", {-9.5f, 1.8f}, false);

    a.AddStage({a.Enemy(EnemyTankPath, {9, 4.5f}), a.Enemy(EnemyTankPath, {9, -4.5f}),
                a.Enemy(EnemyTankPath, {11, 5.5f}), a.Enemy(MinionTankPath, {11, 2.5f}),
                a.Enemy(MinionTankPath, {11, -2.5f})});
    a.AddStage(
        {a.Enemy(EliteTankPath, {9.5f, 5.6f}), a.Enemy(EliteTankPath, {9.5f, -5.6f}), a.Enemy(EliteTankPath, {11, 3}),
         a.Enemy(MinionTankPath, {6, 5.6f}), a.Enemy(MinionTankPath, {6, -5.6f})},
        {triple});
    a.AddStage({a.Enemy(BossTankPath, {9, 0}), a.Enemy(EliteTankPath, {11, 4.6f}), a.Enemy(EliteTankPath, {11, -4.6f})},
               {shield}, bunker);
    // This stage switches nothing on and clears nothing, so both lists keep their empty defaults.
    a.AddStage({a.Enemy(EliteTankPath, {10.5f, 5.5f}), a.Enemy(EliteTankPath, {10.5f, -5.5f}),
                a.Enemy(EliteTankPath, {9, 0}), a.Enemy(EnemyTankPath, {11.2f, 2}),
                a.Enemy(EnemyTankPath, {11.2f, -2})});
    // Three bosses and two elites start together here. The heal it switches on lies at (-9.5,
    // 1.8), close to the player's starting point and far from the wave.
    a.AddStage(
        {a.Enemy(BossTankPath, {10, 4.6f}), a.Enemy(BossTankPath, {10, -4.6f}), a.Enemy(BossTankPath, {11.2f, 0}),
         a.Enemy(EliteTankPath, {8.5f, 2}), a.Enemy(EliteTankPath, {8.5f, -2})},
        {heal});
    a.PlayerStart({-10, 0});
    a.Finish();
}
