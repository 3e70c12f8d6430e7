/*
 * Folds the match's figures and each tank's place, turn, health and flags into one FNV-1a hash, so
 * two runs can be compared by a short string. The order of the Add calls shapes the result;
 * without a match only the tanks count.
 */
#include "app/state_hash.hpp"

#include "engine/core/core.hpp"
#include "engine/core/fnv1a.hpp"
#include "game/match/game_controller.hpp"
#include "game/tanks/tank.hpp"

std::string StateHash() {
    Fnv1a h;
    if (GameController* match = GameController::Instance()) {
        h.Add(static_cast<int>(match->GetGameState()));
        h.Add(match->time);
        h.Add(match->NumberOfMonsterLeft());
        h.Add(match->MaximumNumberOfMonster());
        h.Add(match->StarsEarned());
    }
    // In creation order, inactive ones too: a destroyed enemy still counts by where it fell.
    for (Tank* tank : FindObjectsOfType<Tank>(true)) {
        const Vector3 at = tank->transform()->position();
        h.Add(at.x);
        h.Add(at.y);
        h.Add(tank->transform()->eulerAngles().z);
        h.Add(tank->Health());
        h.Add(tank->IsDead());
        h.Add(tank->gameObject()->activeSelf());
    }
    return h.Hex();
}
