// "Lv 28": four slanted walls make a cross round a great pillar; beams guard the top and bottom
// lanes, two elites wait in the far corners until the player comes for them, and a boss leads the
// last wave.
#include "content/scenes/hand_built_arena.hpp"
#include "content/scenes/levels/hand_built_level_scenes.hpp"
#include "content/scenes/tier_looks.hpp"
#include "content/templates/enemy_templates.hpp"

void BuildCrossfire() {
    HandBuiltArena a(28, {24, 12}, TierLooks::Ember);
    // Each wall lies across its diagonal, not along it. This one runs from about (-3.5, 1.1) to
    // (-1.1, 3.5), so the four enclose the pillar and leave openings on the left, right, top and
    // bottom, about 2.2 wide between centre lines.
    a.Wall({-2.3f, 2.3f}, {3.4f, 0.64f}, 45);
    a.Wall({2.3f, -2.3f}, {3.4f, 0.64f}, 45);
    a.Wall({2.3f, 2.3f}, {3.4f, 0.64f}, -45);
    a.Wall({-2.3f, -2.3f}, {3.4f, 0.64f}, -45);
    a.Pillar({0, 0}, 0.8f);
    for (Vector2 at : {Vector2{-6.5f, 3.6f}, Vector2{-6.5f, -3.6f}, Vector2{6.5f, 3.6f}, Vector2{6.5f, -3.6f}})
        a.Pillar(at, 0.5f);
    a.FixedBeam({0, 5.1f}, 0);
    a.FixedBeam({0, -5.1f}, 0);
    // The two lasers start in opposite phases, so at the beginning the upper one is live while the
    // lower one is off.
    a.TimedLaser({9, 5.8f}, {9, 3.4f}, true);
    a.TimedLaser({9, -3.4f}, {9, -5.8f}, false);
    a.Pickup("Heal", {-9.5f, 4.6f});
    a.Pickup("Heal", {-4, 0});
    // The next three pickups wait inactive: the second stage switches on the shield, the last one
    // the triple shot and the heal.
    GameObject* shield = a.Pickup("Shield", {-3.5f, -4.6f}, false);
    GameObject* triple = a.Pickup("TripleShot", {-3.5f, 4.6f}, false);
    GameObject* heal = a.Pickup("Heal", {4, 0}, false);

    a.AddStage({a.Enemy(EnemyTankPath, {10.5f, 0}), a.Enemy(EnemyTankPath, {8, 2}), a.Enemy(EnemyTankPath, {8, -2}),
                a.Enemy(MinionTankPath, {11, 3}), a.Enemy(MinionTankPath, {11, -3})});
    // These two are kept in variables because the same tanks go both into the second stage and
    // into the ambush zones.
    GameObject* waitingTop = a.Enemy(EliteTankPath, {10.8f, 5.1f});
    GameObject* waitingBottom = a.Enemy(EliteTankPath, {10.8f, -5.1f});
    // Only the two waiting elites are held back; the other three tanks of this stage are free from
    // its start.
    a.AddStage({waitingTop, waitingBottom, a.Enemy(EliteTankPath, {10, 0}), a.Enemy(MinionTankPath, {7, 1}),
                a.Enemy(MinionTankPath, {7, -1})},
               {shield});
    a.AddStage({a.Enemy(EliteTankPath, {10.5f, 1.5f}), a.Enemy(EliteTankPath, {10.5f, -1.5f}),
                a.Enemy(EnemyTankPath, {8, 4.6f}), a.Enemy(EnemyTankPath, {8, -4.6f}),
                a.Enemy(MinionTankPath, {11, 0})});
    // Each zone holds just the elite in its own corner, so driving into one does not release the
    // other. Zones do not count as stages, so the next AddStage still gets number 4.
    a.Ambush({10, 4.8f}, {waitingTop});
    a.Ambush({10, -4.8f}, {waitingBottom});
    a.AddStage(
        {a.Enemy(BossTankPath, {10.2f, 0}), a.Enemy(EliteTankPath, {8, 4.6f}), a.Enemy(EliteTankPath, {8, -4.6f}),
         a.Enemy(MinionTankPath, {11, 2.2f}), a.Enemy(MinionTankPath, {11, -2.2f})},
        {triple, heal});
    a.PlayerStart({-10, 0});
    a.Finish();
}
