#include "app/bot_view.hpp"

#include "engine/core/core.hpp"

BotView LookAtScene() {
    BotView view;
    for (const auto& object : Engine::Current().Objects()) {
        GameObject* g = object.get();
        if (!g->activeInHierarchy()) continue;
        Vector2 p = g->transform()->position();
        if (g->tag == "Ally Tank") {
            view.playerAlive = true;
            view.player = p;
        } else if (g->tag == "Enemy Tank") {
            view.enemies.push_back(p);
        } else if (g->tag == "Projectile") {
            view.pickups.push_back(p);
        } else if (g->name == "Aim Marker") {
            view.aimMarkerShown = true;
        }
    }
    return view;
}
