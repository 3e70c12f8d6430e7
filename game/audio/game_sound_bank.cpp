/*
 * Install fills a mixer with one group per SoundManager::ESound value, in the order of that
 * enumeration. SoundManager finds a group by its name alone, so each name here must match the
 * string that SoundName::GetSound returns, including case and spaces. Clips come from SoundEffects
 * for the effects and from MusicLoops for the three looping groups.
 */
#include "game/audio/game_sound_bank.hpp"

#include "game/audio/music_loops.hpp"
#include "game/audio/sound_effects.hpp"

void GameSoundBank::Install(SoundMixer& mixer) {
    // The initializers have to follow the order in which the group's fields are declared, and a
    // field left out keeps its default.
    mixer.AddGroup({.name = "lose", .variations = {SoundEffects::Lose()}, .volume = 0.8f, .maxVoices = 1});
    mixer.AddGroup({.name = "win", .variations = {SoundEffects::Win()}, .volume = 0.8f, .maxVoices = 1});
    mixer.AddGroup({.name = "transition_open", .variations = {SoundEffects::CurtainOpen()}, .volume = 0.6f,
                    .maxVoices = 1});
    mixer.AddGroup({.name = "transition_close", .variations = {SoundEffects::CurtainClose()}, .volume = 0.6f,
                    .maxVoices = 1});
    // Groups with several variations also set a pitchVariation; those with a single clip leave it
    // at its default.
    mixer.AddGroup({.name = "woodboxbreak_1",
                    .variations = {SoundEffects::WoodboxBreak(0), SoundEffects::WoodboxBreak(1),
                                   SoundEffects::WoodboxBreak(2)},
                    .volume = 0.75f, .pitchVariation = 0.12f, .maxVoices = 4});
    mixer.AddGroup({.name = "Player Shoot", .variations = {SoundEffects::PlayerShoot(0), SoundEffects::PlayerShoot(1)},
                    .volume = 0.55f, .pitchVariation = 0.08f, .maxVoices = 4});
    mixer.AddGroup({.name = "Click", .variations = {SoundEffects::Click()}, .volume = 0.7f, .maxVoices = 2});
    mixer.AddGroup({.name = "Hit Laser", .variations = {SoundEffects::HitLaser()}, .volume = 0.45f, .maxVoices = 2});
    mixer.AddGroup({.name = "Gain buff", .variations = {SoundEffects::GainBuff()}, .volume = 0.7f, .maxVoices = 2});
    mixer.AddGroup({.name = "Start Laser", .variations = {SoundEffects::StartLaser()}, .volume = 0.5f,
                    .maxVoices = 3});
    // The highest voice limit in the bank, 6, against 4 for the player's shots.
    mixer.AddGroup({.name = "Enemy Shoot", .variations = {SoundEffects::EnemyShoot(0), SoundEffects::EnemyShoot(1)},
                    .volume = 0.45f, .pitchVariation = 0.08f, .maxVoices = 6});
    // The music groups set `loop` here because SoundManager::Play ignores its own isLoop argument.
    mixer.AddGroup({.name = "On Play Music", .variations = {MusicLoops::Battle()}, .volume = 0.5f, .loop = true});
    mixer.AddGroup({.name = "explosion_2", .variations = {SoundEffects::Explosion(0), SoundEffects::Explosion(1)},
                    .volume = 0.9f, .pitchVariation = 0.1f, .maxVoices = 3});
    mixer.AddGroup({.name = "c", .variations = {MusicLoops::Menu()}, .volume = 0.5f, .loop = true});
    mixer.AddGroup({.name = "RAIDBOSS", .variations = {MusicLoops::RaidBoss()}, .volume = 0.5f, .loop = true});
}
