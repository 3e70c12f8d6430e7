/*
 * Turns a snapshot of the scene into a stick direction and a fire state. Decide picks a goal, gets
 * a direction from strafing or path following, then passes it through Dodge, AvoidBeams and
 * Unstick, where a later stage can override an earlier one. The path, strafe clock and stuck
 * timers carry over between calls, so a result also depends on earlier frames.
 */
#include "app/bot_brain.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr int kReplanFrames = 12;
constexpr float kStrafePeriod = 1.6f;

// Projects p onto the segment and clamps to its ends. A segment of zero length counts as the point
// a, which avoids dividing by zero.
float DistanceToSegment(Vector2 p, const BeamSegment& s) {
    Vector2 ab = s.b - s.a;
    float len2 = ab.sqrMagnitude();
    float t = len2 > 0 ? std::clamp(Vector2::Dot(p - s.a, ab) / len2, 0.f, 1.f) : 0.f;
    return Vector2::Distance(p, s.a + ab * t);
}

// With no points the distance stays at the float maximum and the returned point means nothing, so
// callers check the list first. On a tie the earlier point wins.
Vector2 Nearest(const std::vector<Vector2>& points, Vector2 from, float& distance) {
    Vector2 best;
    distance = std::numeric_limits<float>::max();
    for (Vector2 p : points) {
        float d = Vector2::Distance(p, from);
        if (d < distance) {
            distance = d;
            best = p;
        }
    }
    return best;
}

Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
}  // namespace

BotBrain::BotBrain(PathFinder pathFinder) : findPath(std::move(pathFinder)) {}

BotControls BotBrain::Decide(const BotView& view, float dt) {
    BotControls out;
    if (!view.playerAlive) return out;
    out.fire = view.aimMarkerShown;

    bool goalIsEnemy = false;
    Vector2 goal = Goal(view, goalIsEnemy);
    float distance = Vector2::Distance(goal, view.player);
    Vector2 direction;
    // Even with nothing to chase, the stages below still run and can move the tank.
    if (view.enemies.empty() && view.pickups.empty()) {
        direction = {};
    } else if (goalIsEnemy && view.aimMarkerShown && distance < PreferredRange) {
        // In range with a clear shot: hold the range and sidestep now and then so bullets miss.
        strafeClock += dt;
        Vector2 toEnemy = (goal - view.player).normalized();
        // The side flips every 1.6 s of strafing: a clock of 1.0 gives +1, 2.0 gives -1, and 3.2
        // starts over.
        float side = std::fmod(strafeClock, 2 * kStrafePeriod) < kStrafePeriod ? 1.f : -1.f;
        direction = Perpendicular(toEnemy) * (0.6f * side);
        if (distance < TooClose) direction = direction - toEnemy;
    } else {
        direction = Steer(view.player, goal);
    }
    direction = Dodge(view, direction);
    direction = AvoidBeams(view, direction);
    direction = Unstick(view, direction, dt);
    float m = direction.magnitude();
    // Long directions are cut to length 1 but short ones are not stretched, so the plain 0.6
    // strafe stays a partial push.
    out.stick = m > 1 ? direction / m : direction;
    return out;
}

Vector2 BotBrain::Goal(const BotView& view, bool& goalIsEnemy) const {
    float enemyDistance = 0, pickupDistance = 0;
    Vector2 enemy = Nearest(view.enemies, view.player, enemyDistance);
    Vector2 pickup = Nearest(view.pickups, view.player, pickupDistance);
    goalIsEnemy = !view.enemies.empty();
    // A maximum of 0 means no health was read, so healing is not considered.
    if (!view.heals.empty() && view.maxHealth > 0 && view.health < SeekHealBelow * view.maxHealth) {
        goalIsEnemy = false;
        return Nearest(view.heals, view.player, pickupDistance);
    }
    // With enemies about, a pickup must be within 3.5 and nearer than the enemy: one at 3.0 loses
    // to an enemy at 2.0. Without enemies, distance does not matter.
    if (!view.pickups.empty() && (!goalIsEnemy || (pickupDistance < PickupDetour && pickupDistance < enemyDistance))) {
        goalIsEnemy = false;
        return pickup;
    }
    return goalIsEnemy ? enemy : view.player;
}

Vector2 BotBrain::Steer(Vector2 from, Vector2 goal) {
    // Replans on every twelfth call, or at once when the goal has moved over 0.5. The fields'
    // starting values force a plan on the first call.
    if (++framesSincePlan >= kReplanFrames || Vector2::Distance(goal, pathGoal) > 0.5f) {
        framesSincePlan = 0;
        pathGoal = goal;
        corners.clear();
        // Without a path the corners are dropped, and the bot heads straight for the goal.
        if (!findPath(from, goal, corners)) corners.clear();
    }
    // Drop the corners already reached; head for the next one.
    while (corners.size() > 1 && Vector2::Distance(corners.front(), from) < 0.25f) corners.erase(corners.begin());
    // One more corner may go at this looser distance, so the turn starts a little early. The last
    // corner is kept.
    if (corners.size() > 1 && Vector2::Distance(corners[0], from) < 0.6f) corners.erase(corners.begin());
    Vector2 next = corners.empty() ? goal : corners.front();
    return (next - from).normalized();
}

Vector2 BotBrain::Dodge(const BotView& view, Vector2 direction) const {
    const BulletSeen* threat = nullptr;
    float soonest = DodgeLookAhead;
    Vector2 offLine;
    for (const BulletSeen& bullet : view.enemyBullets) {
        Vector2 rel = view.player - bullet.at;
        float along = Vector2::Dot(rel, bullet.heading);
        // Skips bullets that have already passed or are farther along their line than the best
        // threat so far, so the nearest one wins.
        if (along <= 0 || along >= soonest) continue;
        Vector2 miss = rel - bullet.heading * along;
        if (miss.magnitude() >= DodgeWidth) continue;
        threat = &bullet;
        soonest = along;
        offLine = miss;
    }
    if (!threat) return direction;
    // Out of the bullet's line the short way; dead on it, towards where the stick already points.
    Vector2 side = offLine.magnitude() > 0.05f ? offLine.normalized() : Perpendicular(threat->heading);
    if (offLine.magnitude() <= 0.05f && Vector2::Dot(side, direction) < 0) side = -side;
    return side + direction * 0.25f;
}

Vector2 BotBrain::AvoidBeams(const BotView& view, Vector2 direction) const {
    for (const BeamSegment& beam : view.liveBeams) {
        Vector2 ahead = view.player + direction * 0.5f;
        // The point half a step ahead is tested too, so the bot stops short of a beam it has not
        // reached yet.
        if (DistanceToSegment(view.player, beam) > BeamClearance && DistanceToSegment(ahead, beam) > BeamClearance)
            continue;
        // Step away from the beam, across it the short way.
        Vector2 along = (beam.b - beam.a).normalized();
        Vector2 away = Perpendicular(along);
        Vector2 rel = view.player - beam.a;
        if (Vector2::Dot(rel, away) < 0) away = -away;
        // The first beam that is too close decides, and its direction replaces even a dodge.
        return away;
    }
    return direction;
}

Vector2 BotBrain::Unstick(const BotView& view, Vector2 direction, float dt) {
    if (escapeTime > 0) {
        escapeTime -= dt;
        // Kept current during the escape, so the first check afterwards measures one frame's
        // movement.
        lastPosition = view.player;
        return escapeDirection;
    }
    bool pushing = direction.magnitude() > 0.5f;
    float moved = Vector2::Distance(view.player, lastPosition);
    lastPosition = view.player;
    // Stuck means moving slower than 0.3 units a second while pushing, which is 0.005 in a 1/60 s
    // frame. One freer frame resets the timer.
    stuckTime = pushing && moved < 0.3f * dt ? stuckTime + dt : 0.f;
    if (stuckTime < 0.6f) return direction;
    // Pushing against something: back off at a slant, alternating sides, then try again.
    stuckTime = 0;
    escapeTime = 0.45f;
    float side = (escapeCount++ % 2 == 0) ? 1.f : -1.f;
    escapeDirection = (Perpendicular(direction) * side - direction * 0.5f).normalized();
    return escapeDirection;
}
