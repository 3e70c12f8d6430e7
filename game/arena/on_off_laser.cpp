/*
 * Maps a stored on/off state onto LaserOn and Deactive, reusing LaserOrb's wiring check and
 * layout.
 */
#include "game/arena/on_off_laser.hpp"

void OnOffLaser::SetIsOn(bool value) {
    isOn = value;
    if (value) StartCoroutine(LaserOn());
    else Deactive();
}

void OnOffLaser::Start() {
    if (!TakeLine()) return;
    LineSetWidth(0);
    if (StartImediately) SetIsOn(true);
    ActivateLaserPrefab();
    ChangePosition();
}
