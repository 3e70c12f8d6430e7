/*
 * Starts the blast with its sound; the touching tank is ignored, and without an ExplodeRange only
 * the sound plays.
 */
#include "game/arena/bomb.hpp"

void Bomb::Effect(Tank*) {
    ArenaSound::Play(SoundManager::ESound::Explosion, true);
    if (ExplodeRange) ExplodeRange->SetActive(true);
}
