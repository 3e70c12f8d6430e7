/*
 * Looks the sound manager up on each call, so no pointer outlives its scene.
 */
#include "game/arena/arena_sound.hpp"

void ArenaSound::Play(SoundManager::ESound sound, bool randomPitch) {
    if (auto* manager = FindObjectOfType<SoundManager>()) manager->Play(sound, false, randomPitch);
}
