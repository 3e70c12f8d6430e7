#pragma once
// A laser orb that a floor switch turns on and off. It never warms up: switching on makes the beam
// live at once, switching off runs Deactive.
#include "game/arena/laser_orb.hpp"

class OnOffLaser : public LaserOrb {
public:
    bool IsOn() const { return isOn; }
    // Stores the value; true makes the beam live, false switches it off.
    void SetIsOn(bool value);

    // Live from the start only when StartImediately is set; off otherwise.
    void Start() override;

private:
    bool isOn = false;
};
