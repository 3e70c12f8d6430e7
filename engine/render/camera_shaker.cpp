/*
 * Sums the fading sine waves of all running shakes into one view offset and roll, and hands them
 * to the Camera on the same object once per LateUpdate. Shake adds an entry with its own phases,
 * and entries are dropped when their age reaches the preset's duration.
 */
#include "engine/render/camera_shaker.hpp"

#include <cmath>

#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"

std::vector<ShakePreset> CameraShaker::DefaultPresets() {
    return {
        {"Explosion", 0.35f, {0.12f, 0.12f}, 24, 0.8f},
        {"ExplosionLight", 0.25f, {0.06f, 0.06f}, 30, 0.4f},
        {"ExplosionHeavy", 0.5f, {0.2f, 0.18f}, 20, 1.5f},
    };
}

CameraShaker* CameraShaker::Instance() {
    if (Camera* cam = Camera::main())
        if (auto* s = cam->GetComponent<CameraShaker>(); s && s->isActiveAndEnabled()) return s;
    return FindObjectOfType<CameraShaker>();
}

void CameraShaker::Shake(int index) {
    if (index < 0 || index >= static_cast<int>(ShakePresets.size())) {
        Debug::LogWarning("Shake preset index out of range: " + std::to_string(index));
        return;
    }
    Shake(ShakePresets[static_cast<size_t>(index)]);
}

void CameraShaker::Shake(const std::string& presetName) {
    for (const auto& p : ShakePresets)
        if (p.name == presetName) return Shake(p);
    Debug::LogWarning("Shake preset not found: " + presetName);
}

void CameraShaker::Shake(const ShakePreset& preset) {
    Running r{preset, 0, {}};
    for (float& ph : r.phase) {
        // A small congruential sequence spreads the phases without touching the game's generator.
        seed = seed * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves a 24-bit number; dividing by 2^24 puts it in 0 to 1,
        // below 1, and the rest scales that to a full turn.
        ph = (seed >> 8) / 16777216.f * 2 * Mathf::PI;
    }
    active.push_back(r);
}

// The camera must be reset here, since LateUpdate returns early with no shakes and would leave the
// last offset in place.
void CameraShaker::StopShaking() {
    active.clear();
    ApplyOffset({}, 0);
}

void CameraShaker::OnDisable() { StopShaking(); }

void CameraShaker::LateUpdate() {
    if (active.empty()) return;
    Vector2 offset;
    float roll = 0;
    for (Running& r : active) {
        r.age += Time::unscaledDeltaTime;
        const ShakePreset& p = r.preset;
        // Also keeps a zero duration away from the division below.
        if (r.age >= p.duration) continue;
        float fade = 1 - r.age / p.duration;
        // Squaring makes the shake die down quickly: halfway through, a strength of 0.12 is down
        // to 0.03.
        fade *= fade;
        float w = 2 * Mathf::PI * p.frequency * r.age;
        offset.x += p.strength.x * fade * std::sin(w + r.phase[0]);
        // The slightly different rates for y and roll keep the three motions from repeating in
        // step.
        offset.y += p.strength.y * fade * std::sin(w * 1.13f + r.phase[1]);
        roll += p.roll * fade * std::sin(w * 0.87f + r.phase[2]);
    }
    // Removed only after the sum, so when the last shake ends this same call applies a zero offset
    // and the view comes to rest.
    std::erase_if(active, [](const Running& r) { return r.age >= r.preset.duration; });
    ApplyOffset(offset, roll);
}

void CameraShaker::ApplyOffset(Vector2 offset, float roll) {
    if (auto* cam = GetComponent<Camera>()) cam->SetShakeOffset(offset, roll);
}
