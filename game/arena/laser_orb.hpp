#pragma once
// A laser emitter: a top orb and a bottom orb with a beam drawn from the top one towards the bottom
// one. While the beam is live, a ray from the top orb finds the first collider on `layer` every
// frame: the beam ends there, a tank it reaches loses its whole health (every frame it is reached),
// and a shield shows a spark where the beam meets it. The beam goes live at once or after a
// harmless warm-up (a thin warning line, a pause, a burst of flashes).
#include <cstdint>

#include "engine/core/core.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/raycast_hit_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "game/core/i_laser_emitter.hpp"

class LaserOrb : public Component, public ILaserEmitter {
public:
    // Length along its own up axis, at scale 1, of the shape that `obstacle` carries.
    static constexpr float ObstacleLength = 0.2f;
    // Width of the live beam, and the narrower width it flickers to.
    static constexpr float BeamWidth = 0.2f;
    static constexpr float FlickerWidth = 0.185f;

    Ref<GameObject> TopOrb;
    Ref<GameObject> BotOrb;
    // Carries the beam's line renderer (two points in world coordinates).
    Ref<GameObject> LaserPrefab;
    // Stretched along the live beam; active only while the beam is live.
    Ref<GameObject> obstacle;
    // The last ray cast: a point at (0, 0) stands for no hit.
    RaycastHit2D hit;
    uint32_t layer = Physics2D::DefaultRaycastLayers;
    Ref<LineRenderer> line;
    // Template of the spark shown where the beam meets a shield; needs an animator trigger "Hit".
    Ref<GameObject> LaserHitAnim;
    // True: the beam goes live at once; false: the warm-up runs first.
    bool StartImediately = true;
    bool IsStartImediately() const override { return StartImediately; }
    Ref<GameObject> vfx;

    // Starts the live beam or the warm-up, by StartImediately; an orb missing a part stays off.
    void Start() override;
    // Casts, lays out and damages, only while the beam is live.
    void Update() override;
    // The warm-up, ending in the live beam; `index` stretches its phases (the orb itself uses 1).
    virtual Coroutine Active(float index);
    // Switches the beam off at once: every sequence of this orb stops, the line is zero wide.
    virtual void Deactive();

protected:
    bool isActive = false;

    // Both the start and the end width of the line.
    virtual void LineSetWidth(float f);
    bool IsActive() const { return isActive; }
    // Stores the value, then draws the line zero wide.
    void SetIsActive(bool value);
    // Makes the beam live and keeps it flickering until the orb's sequences are stopped.
    Coroutine LaserOn();
    // Lays the line and the obstacle from the top orb to the stored hit (or the bottom orb).
    void ChangePosition();
    // Takes the line renderer of LaserPrefab; false, logged, when the orb is not wired.
    bool TakeLine();
    void ActivateLaserPrefab();
    void DestroyVfx();

private:
    void ShowSpark();
};
