#pragma once
// A laser orb on a clock: its beam is live for `lifeTime` seconds, then off for `lifeTime` seconds,
// over and over. The orbs show `alert` while the beam is off and blink between `normal` and `alert`
// during the last 1.5 s of the off phase; in the last 1.8 s of a live phase the beam narrows step by
// step, so a player can see it is about to go (it stays deadly until it is off).
#include "engine/render/sprite.hpp"
#include "game/arena/laser_orb.hpp"

class TemporaryLaserOrb : public LaserOrb {
public:
    // Seconds of blinking at the end of the off phase, and of narrowing at the end of the live phase.
    static constexpr float AlertTime = 1.5f;
    static constexpr float NarrowingTime = 1.8f;

    // Seconds of each live phase and of each off phase.
    float lifeTime = 5.f;
    // Seconds counted in the current phase.
    float lifeTimer = 0.f;
    SpritePtr alert;
    // Taken from the top orb's sprite renderer before the first frame.
    SpritePtr normal;

    // Counts the phase and switches phases; the ray and the damage run only while live.
    void Update() override;
    // Takes the orbs' normal picture, then goes live at once or, by StartImediately, a frame later.
    void Start() override;
    // Ignores `index`: the beam goes live at once, with no warm-up.
    Coroutine Active(float index) override;
    // Switches the beam off and starts the warning blink for the end of the off phase.
    void Deactive() override;
    // The picture of both orbs' sprite renderers.
    void ChangeSprite(const SpritePtr& sprite);

protected:
    // The orbs show `normal` while the line is drawn wider than zero, `alert` otherwise.
    void LineSetWidth(float f) override;

private:
    Coroutine WaitActive();
    Coroutine Alert(float before);
    Coroutine MinimizeLaser(float before);
    // Makes the beam live at full width, with its narrowing at the end of the phase.
    void GoLive();

    int alertRoutine = 0;
    // Share of the asked width that the beam is drawn at.
    float narrowing = 1.f;
};
