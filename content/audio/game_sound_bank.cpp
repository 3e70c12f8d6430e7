/*
 * Builds the table of the game's sounds once and copies it into a mixer on request. MakeGroups
 * asks SoundEffects and MusicLoops for the clips, Groups keeps the result for the rest of the run,
 * and the two install calls read from it. A mixer finds a group by its name, so the names must
 * match what callers play, letter for letter.
 */
#include "content/audio/game_sound_bank.hpp"

#include <algorithm>

#include "content/audio/music_loops.hpp"
#include "content/audio/sound_effects.hpp"

namespace {
// Fields left out of a group keep the defaults of SoundGroup. Sounds that repeat often list
// several variations and a pitch spread so that they don't sound identical; the three music groups
// loop and go to the music bus.
std::vector<SoundGroup> MakeGroups() {
    using FX = SoundEffects;
    return {
        {.name = "lose", .variations = {FX::Lose()}, .volume = 0.8f, .maxVoices = 1},
        {.name = "win", .variations = {FX::Win()}, .volume = 0.8f, .maxVoices = 1},
        {.name = "transition_open", .variations = {FX::CurtainOpen()}, .volume = 0.6f, .maxVoices = 1},
        {.name = "transition_close", .variations = {FX::CurtainClose()}, .volume = 0.6f, .maxVoices = 1},
        {.name = "woodboxbreak_1",
         .variations = {FX::WoodboxBreak(0), FX::WoodboxBreak(1), FX::WoodboxBreak(2)},
         .volume = 0.75f,
         .pitchVariation = 0.12f,
         .maxVoices = 4},
        {.name = "Player Shoot",
         .variations = {FX::PlayerShoot(0), FX::PlayerShoot(1)},
         .volume = 0.55f,
         .pitchVariation = 0.08f,
         .maxVoices = 4},
        {.name = "Click", .variations = {FX::Click()}, .volume = 0.7f, .maxVoices = 2},
        {.name = "Hit Laser", .variations = {FX::HitLaser()}, .volume = 0.45f, .maxVoices = 2},
        {.name = "Gain buff", .variations = {FX::GainBuff()}, .volume = 0.7f, .maxVoices = 2},
        {.name = "Start Laser", .variations = {FX::StartLaser()}, .volume = 0.5f, .maxVoices = 3},
        {.name = "Enemy Shoot",
         .variations = {FX::EnemyShoot(0), FX::EnemyShoot(1)},
         .volume = 0.45f,
         .pitchVariation = 0.08f,
         .maxVoices = 6},
        {.name = "On Play Music",
         .variations = {MusicLoops::Battle()},
         .volume = 0.5f,
         .loop = true,
         .bus = SoundBus::Music},
        {.name = "explosion_2",
         .variations = {FX::Explosion(0), FX::Explosion(1)},
         .volume = 0.9f,
         .pitchVariation = 0.1f,
         .maxVoices = 3},
        {.name = "c", .variations = {MusicLoops::Menu()}, .volume = 0.5f, .loop = true, .bus = SoundBus::Music},
        {.name = "RAIDBOSS",
         .variations = {MusicLoops::RaidBoss()},
         .volume = 0.5f,
         .loop = true,
         .bus = SoundBus::Music},
    };
}
}  // namespace

const std::vector<SoundGroup>& GameSoundBank::Groups() {
    // A function-local static: the first call builds it, even when several threads arrive at once,
    // and later calls return the same vector.
    static const std::vector<SoundGroup> groups = MakeGroups();
    return groups;
}

void GameSoundBank::Install(SoundMixer& mixer) {
    for (const SoundGroup& g : Groups()) mixer.AddGroup(g);
}

void GameSoundBank::EnsureInstalled(SoundMixer& mixer) {
    const auto& groups = Groups();
    // A single missing name is enough to install the whole set again: with 14 of the 15 groups
    // present, all 15 are added. The check itself calls Groups, so the table is built even when
    // nothing is missing.
    if (!std::all_of(groups.begin(), groups.end(), [&](const SoundGroup& g) { return mixer.HasGroup(g.name); }))
        Install(mixer);
}
