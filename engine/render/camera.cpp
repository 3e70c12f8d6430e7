/*
 * Maps between world units and screen pixels by way of the shaken view centre, the roll and one
 * scale factor, which both directions share. A camera registers with the RenderSystem when enabled
 * and unregisters when disabled or destroyed.
 */
#include "engine/render/camera.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/render_system.hpp"

// Shake and roll are left at zero, so a copy made during a shake starts with a steady view.
Camera::Camera(const Camera& other)
    : Component(other), orthographicSize(other.orthographicSize), backgroundColor(other.backgroundColor) {}

Camera::~Camera() {
    if (Engine::HasCurrent())
        if (auto* rs = Engine::Current().FindSystem<RenderSystem>()) rs->Unregister(this);
}

Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    auto* rs = Engine::Current().FindSystem<RenderSystem>();
    return rs ? rs->MainCamera() : nullptr;
}

void Camera::OnEnable() { Engine::Current().System<RenderSystem>().Register(this); }

void Camera::OnDisable() {
    if (auto* rs = Engine::Current().FindSystem<RenderSystem>()) rs->Unregister(this);
}

int Camera::pixelWidth() const { return Engine::Current().System<RenderSystem>().screenWidth(); }
int Camera::pixelHeight() const { return Engine::Current().System<RenderSystem>().screenHeight(); }
float Camera::aspect() const { return float(pixelWidth()) / float(std::max(pixelHeight(), 1)); }

// The absolute value and the lower bound keep the scale positive and finite for a zero or negative
// size. A 1080 pixel high screen with size 5 gives 108 pixels per unit.
float Camera::pixelsPerUnit() const {
    return float(pixelHeight()) / (2.f * std::max(std::fabs(orthographicSize), 1e-4f));
}

Vector2 Camera::viewCentre() const {
    Vector3 p = transform()->position();
    return Vector2{p.x, p.y} + shake;
}

float Camera::WorldToScreenAngle(float worldDegrees) const { return -(worldDegrees - roll); }

// Turns the offset from the centre by minus the roll, scales it, then flips y. On a 1920 by 1080
// screen with size 5 and no roll, a point one unit above the centre lands at (960, 432).
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 d = Vector2{world.x, world.y} - viewCentre();
    float a = -roll * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    Vector2 v{d.x * c - d.y * s, d.x * s + d.y * c};
    float ppu = pixelsPerUnit();
    return {pixelWidth() * 0.5f + v.x * ppu, pixelHeight() * 0.5f - v.y * ppu, world.z};
}

// Undoes WorldToScreenPoint in reverse order, so a change to one needs the matching change in the
// other.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    float ppu = pixelsPerUnit();
    Vector2 v{(screen.x - pixelWidth() * 0.5f) / ppu, (pixelHeight() * 0.5f - screen.y) / ppu};
    float a = roll * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    Vector2 d{v.x * c - v.y * s, v.x * s + v.y * c};
    Vector2 w = viewCentre() + d;
    return {w.x, w.y, 0};
}

void Camera::SetShakeOffset(Vector2 offset, float rollDegrees) {
    shake = offset;
    roll = rollDegrees;
}
