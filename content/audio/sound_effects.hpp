#pragma once
// The game's sound effects, synthesised at start-up. Each function returns one variation; the
// variation number changes the recipe slightly so repeated shots and crashes do not sound stamped.
#include <memory>

#include "engine/audio/audio_clip.hpp"

class SoundEffects {
public:
    static std::shared_ptr<const AudioClip> PlayerShoot(int variation);
    static std::shared_ptr<const AudioClip> EnemyShoot(int variation);
    static std::shared_ptr<const AudioClip> HitLaser();
    static std::shared_ptr<const AudioClip> StartLaser();
    static std::shared_ptr<const AudioClip> GainBuff();
    static std::shared_ptr<const AudioClip> WoodboxBreak(int variation);
    static std::shared_ptr<const AudioClip> Explosion(int variation);
    static std::shared_ptr<const AudioClip> CurtainOpen();
    static std::shared_ptr<const AudioClip> CurtainClose();
    static std::shared_ptr<const AudioClip> Click();
    static std::shared_ptr<const AudioClip> Win();
    static std::shared_ptr<const AudioClip> Lose();
};
