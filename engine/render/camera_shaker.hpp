#pragma once
// Shakes the Camera on the same object with named presets. Shakes run on unscaled time (they finish
// while the game is paused or slowed), add up when they overlap, and move only the view: the
// camera's transform keeps its position, so game code that reads it is not disturbed. The motion is
// a sum of sines with per-shake phases from the shaker's own sequence, not the game's random numbers.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

struct ShakePreset {
    std::string name;
    float duration = 0.3f;         // seconds
    Vector2 strength{0.1f, 0.1f};  // largest offset in world units, per axis
    float frequency = 25;          // oscillations per second
    float roll = 0;                // largest roll in degrees
};

class CameraShaker : public Component {
public:
    std::vector<ShakePreset> ShakePresets = DefaultPresets();

    // The shaker on the main camera's object, else the first active one; nullptr when there is none.
    static CameraShaker* Instance();
    // "Explosion", "ExplosionLight" and "ExplosionHeavy".
    static std::vector<ShakePreset> DefaultPresets();

    // Starts the preset at `index` of ShakePresets; an index outside the list logs a warning.
    void Shake(int index);
    // Starts the preset with that name; an unknown name logs a warning.
    void Shake(const std::string& presetName);
    void Shake(const ShakePreset& preset);
    void StopShaking();
    bool isShaking() const { return !active.empty(); }
    int activeShakes() const { return static_cast<int>(active.size()); }

    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Running {
        ShakePreset preset;
        float age;
        float phase[3];
    };
    void ApplyOffset(Vector2 offset, float roll);
    std::vector<Running> active;
    unsigned seed = 0;
};
