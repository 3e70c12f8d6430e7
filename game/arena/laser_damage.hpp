#pragma once
// What every laser does to what it touches. A collider whose object's tag contains "Tank" belongs
// to a tank; the laser plays its sound and asks the tank to take damage equal to its whole health,
// through the tank's own damage path, so that a running shield can still cancel the hit.
#include "game/audio/sound_manager.hpp"

class Collider2D;

class LaserDamage {
public:
    static bool IsTank(const Collider2D* collider);
    static bool IsShield(const Collider2D* collider);
    // Plays `sound`, then deals the collider's tank (found on its object or a parent) its current
    // Health as damage. A tank-tagged object without a tank only hears the sound.
    static void KillTank(const Collider2D* collider, SoundManager::ESound sound);
    // Plays a sound once, as lasers always do (no loop, no pitch change); silent without a manager.
    static void Play(SoundManager::ESound sound);
};
