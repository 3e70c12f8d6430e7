/*
 * Inverts the laser's state on tank contact, so two entries cancel out.
 */
#include "game/arena/on_off_button.hpp"

#include "game/arena/laser_damage.hpp"

void OnOffButton::OnTriggerEnter2D(Collider2D* other) {
    if (LaserDamage::IsTank(other) && laser) laser->SetIsOn(!laser->IsOn());
}
