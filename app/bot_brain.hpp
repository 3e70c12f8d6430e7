#pragma once
// The autoplay bot's decisions: from what it sees, where to push the stick and whether to hold the
// fire button. It heads for the nearest enemy along the navigation mesh, keeps some distance once the
// turret has a target, detours for power-ups close by (and for any heal once badly hurt), sidesteps
// enemy bullets about to hit it, steps out of live laser beams and frees itself when stuck.
#include <functional>
#include <vector>

#include "app/bot_view.hpp"

struct BotControls {
    Vector2 stick;
    bool fire = false;
};

class BotBrain {
public:
    // Finds a path on the navigation mesh: corners from `from` to `to`; false when there is none.
    using PathFinder = std::function<bool(Vector2 from, Vector2 to, std::vector<Vector2>& corners)>;

    // How close the bot goes to an enemy it can shoot, and how near is too near.
    static constexpr float PreferredRange = 3.2f;
    static constexpr float TooClose = 1.6f;
    // Power-ups within this distance are worth a detour.
    static constexpr float PickupDetour = 3.5f;
    // Clearance kept from a live beam.
    static constexpr float BeamClearance = 0.7f;
    // Below this share of its full health the bot heads for the nearest heal, however far.
    static constexpr float SeekHealBelow = 0.55f;
    // An enemy bullet this close along its way that would pass within DodgeWidth is sidestepped.
    static constexpr float DodgeLookAhead = 2.6f;
    static constexpr float DodgeWidth = 0.6f;

    explicit BotBrain(PathFinder pathFinder);

    // One decision per frame; `dt` is the frame's game time.
    BotControls Decide(const BotView& view, float dt);

private:
    Vector2 Goal(const BotView& view, bool& goalIsEnemy) const;
    Vector2 Steer(Vector2 from, Vector2 goal);
    Vector2 Dodge(const BotView& view, Vector2 direction) const;
    Vector2 AvoidBeams(const BotView& view, Vector2 direction) const;
    Vector2 Unstick(const BotView& view, Vector2 direction, float dt);

    PathFinder findPath;
    std::vector<Vector2> corners;
    Vector2 pathGoal{1e9f, 1e9f};
    int framesSincePlan = 1 << 20;
    float strafeClock = 0;
    Vector2 lastPosition;
    float stuckTime = 0;
    float escapeTime = 0;
    Vector2 escapeDirection;
    int escapeCount = 0;
};
