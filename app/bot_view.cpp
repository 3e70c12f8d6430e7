#include "app/bot_view.hpp"

#include <cmath>

#include "engine/core/core.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/arena/laser_beam.hpp"
#include "game/arena/temporary_laser_beam.hpp"
#include "game/arena/temporary_laser_orb.hpp"
#include "game/core/tags.hpp"
#include "game/tanks/bullet.hpp"
#include "game/tanks/i_player_tank.hpp"

BotView LookAtScene() {
    BotView view;
    for (const auto& object : Engine::Current().Objects()) {
        GameObject* g = object.get();
        if (!g->activeInHierarchy()) continue;
        Vector2 p = g->transform()->position();
        if (g->tag == Tags::AllyTank) {
            view.playerAlive = true;
            view.player = p;
            if (auto* tank = g->GetComponent<IPlayerTank>()) {
                view.health = tank->CurrentHealth();
                view.maxHealth = tank->MaximumHealth();
            }
        } else if (g->tag == Tags::EnemyTank) {
            view.enemies.push_back(p);
        } else if (g->tag == Tags::EnemyBullet) {
            // The way a bullet flies is plain to see on screen; the bot reads it from the bullet.
            if (auto* bullet = g->GetComponent<Bullet>(); bullet && bullet->isTarget)
                view.enemyBullets.push_back({p, Vector2(bullet->target).normalized()});
        } else if (g->tag == Tags::Projectile && g->name.find("Bomb") == std::string::npos) {
            // A bomb hurts whoever sets it off: the bot leaves it alone, as a wary player would.
            view.pickups.push_back(p);
            if (g->name.rfind("Heal", 0) == 0) view.heals.push_back(p);
        } else if (g->name == "Aim Marker") {
            view.aimMarkerShown = true;
        } else if (auto* fixed = g->GetComponent<LaserBeam>()) {
            // A fixed beam burns across its collider's length; a timed one only while it is on.
            auto* timed = dynamic_cast<TemporaryLaserBeam*>(fixed);
            auto* area = g->GetComponent<BoxCollider2D>();
            if (area && area->isActiveAndEnabled() && (!timed || timed->isActive)) {
                const float half = area->size().x * 0.5f * g->transform()->lossyScale().x;
                const float turn = g->transform()->rotationZ() * Mathf::Deg2Rad;
                const Vector2 along{std::cos(turn) * half, std::sin(turn) * half};
                view.liveBeams.push_back({p - along, p + along});
            }
        } else if (auto* timed = g->GetComponent<TemporaryLaserOrb>(); timed && timed->TopOrb && timed->BotOrb) {
            // Blinking orbs warn that their beam is about to come on: a careful player keeps out of it.
            auto* look = timed->TopOrb->GetComponentInChildren<SpriteRenderer>();
            if (look && timed->alert && look->sprite == timed->alert)
                view.liveBeams.push_back(
                    {timed->TopOrb->transform()->position(), timed->BotOrb->transform()->position()});
        } else if (g->name == "Beam") {
            // A laser beam is live while its line is drawn with some width.
            auto* line = g->GetComponent<LineRenderer>();
            if (line && line->isActiveAndEnabled() && line->startWidth > 0 && line->positions().size() >= 2)
                view.liveBeams.push_back(
                    {line->GetPosition(0), line->GetPosition(static_cast<int>(line->positions().size()) - 1)});
        }
    }
    return view;
}
