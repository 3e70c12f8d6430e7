#pragma once
// The lamp of a laser's floor switch: it shows `on` while its laser is on and `off` otherwise, so a
// player can tell what driving onto the switch will do.
#include "engine/core/core.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/arena/on_off_laser.hpp"

class LaserSwitchLamp : public Component {
public:
    Ref<OnOffLaser> laser;
    Ref<SpriteRenderer> lamp;
    SpritePtr on;
    SpritePtr off;

    // After every switch of the frame has had its say.
    void LateUpdate() override;
};
