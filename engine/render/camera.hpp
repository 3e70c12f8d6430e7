#pragma once
// An orthographic 2D camera. It looks at its transform's position (x, y); orthographicSize is half the
// visible height in world units. Screen points are drawing pixels from the top-left, y down, the same
// as the Renderer's and the UI's; the shake offset of a CameraShaker is part of every conversion, so
// what is drawn is where it is hit.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Hex(0x1B2A33);

    Camera() = default;
    Camera(const Camera& other);
    ~Camera() override;

    // The enabled camera on an active object tagged "MainCamera", else the first enabled camera; or nullptr.
    static Camera* main();

    // The screen size in pixels (the RenderSystem's).
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const;

    // World (x, y) to screen pixels; z of the result is the world z.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // Screen pixels to world (x, y) at z = 0.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // A world rotation about z (degrees counter-clockwise) as a screen angle (degrees clockwise).
    float WorldToScreenAngle(float worldDegrees) const;

    // Set by CameraShaker: a view offset in world units and a roll in degrees, on top of the transform.
    void SetShakeOffset(Vector2 offset, float rollDegrees);
    Vector2 shakeOffset() const { return shake; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 viewCentre() const;
    Vector2 shake;
    float roll = 0;
};
