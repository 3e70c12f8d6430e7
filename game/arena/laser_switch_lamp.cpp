/*
 * Copies the laser's state into the lamp's sprite each frame.
 */
#include "game/arena/laser_switch_lamp.hpp"

void LaserSwitchLamp::LateUpdate() {
    if (laser && lamp) lamp->sprite = laser->IsOn() ? on : off;
}
