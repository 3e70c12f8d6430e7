#pragma once
// The kit the hand-built level scenes ("Lv " + number) are made with: an arena of their own size and
// colours, with shapes the level file cannot place (round pillars, slanted walls), permanent beams,
// timed lasers, crates, pickups, enemy tanks in the "Enemies" group, ambush zones that hold tanks
// until the player drives in, and the stages the match plays, kept as the scene's own data.
#include <string>
#include <vector>

#include "content/scenes/tier_looks.hpp"
#include "engine/core/core.hpp"
#include "game/core/stage.hpp"

class GameController;

class HandBuiltArena {
public:
    // Builds the match parts, then an arena base with a floor of `floor` units centred on the origin.
    // The level label holds 1000, so the match takes its level from the scene name; the player's
    // tank is set up for `level` as the scene is built, before its first frame.
    HandBuiltArena(int level, Vector2 floor, ArenaLook look);

    void Wall(Vector2 centre, Vector2 size, float angle = 0);
    void Pillar(Vector2 centre, float radius);
    GameObject* Crate(Vector2 at);
    // A pickup "Prefabs/Projectile/<kind>" (Heal, Shield, Boost, TripleShot, Bounce, Bomb).
    GameObject* Pickup(const std::string& kind, Vector2 at, bool active = true);
    // A beam that never goes off, 3 units long, centred at `centre` and turned by `angle`.
    GameObject* FixedBeam(Vector2 centre, float angle);
    // A laser between two orbs that is live and off in turns; `startNow` makes its first phase live.
    GameObject* TimedLaser(Vector2 top, Vector2 bottom, bool startNow);
    // An enemy tank of the template at `path`, stored inactive until its stage starts.
    GameObject* Enemy(const char* path, Vector2 at, float facing = 270);
    // A trigger area that holds `enemies` still until the player first drives into it.
    void Ambush(Vector2 centre, const std::vector<GameObject*>& enemies);
    void PlayerStart(Vector2 at);
    // The next stage: its tanks, the objects it switches on and those it clears when it starts.
    void AddStage(const std::vector<GameObject*>& monsters, const std::vector<GameObject*>& switchOn = {},
                  const std::vector<GameObject*>& clear = {});
    // Builds the navigation mesh over the finished arena, hands the stages to the match and frames
    // the camera. The loading screen then starts the match.
    void Finish();

private:
    GameObject* Place(const char* path, Vector2 at, float angle = 0);

    GameController* match = nullptr;
    GameObject* arena = nullptr;
    GameObject* enemies = nullptr;
    ArenaLook look;
    std::vector<Stage> stages;
};
