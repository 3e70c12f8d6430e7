/*
 * Looks the player's tank up afresh in each LateUpdate, once the frame's Update calls have run, so
 * no reference to a lost tank is kept and a missing or inactive one reads as empty.
 */
#include "game/tanks/player_health_hud.hpp"

#include <cmath>
#include <string>

#include "game/tanks/health_bar_controller.hpp"
#include "game/tanks/player_controller.hpp"

void PlayerHealthHud::LateUpdate() {
    PlayerController* controller = PlayerController::Instance();
    ::Tank* tank = controller ? controller->Tank() : nullptr;
    HealthBarController* bar = tank ? tank->HealthBar.get() : nullptr;
    const bool alive = bar && tank->gameObject()->activeInHierarchy();
    if (fill) {
        fill->SetFillAmount(alive && bar->HealthBar ? bar->HealthBar->fillAmount() : 0.f);
        if (alive && bar->HealthBar) fill->color = bar->HealthBar->color;
    }
    if (trail) trail->SetFillAmount(alive && bar->WhiteDelayBackground ? bar->WhiteDelayBackground->fillAmount() : 0.f);
    // Rounded up, so 0.2 health left shows as 1, not 0.
    const std::string left = std::to_string(alive ? static_cast<int>(std::ceil(bar->Amount())) : 0);
    for (const Ref<Text>& label : {number, numberShadow})
        if (label) label->text = left;
}
