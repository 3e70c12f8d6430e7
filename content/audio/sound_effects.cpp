/*
 * Builds each effect from a few short tones layered on a ClipBuilder, then returns the clip that
 * Build makes. Hit, Noise and Sweep keep the recipes short, while the two jingles also write their
 * tunes as note patterns. Nothing that changes is shared between the functions, so they can be
 * called in any order, and each call builds its clip afresh. Variations count from zero, and the
 * clip names show them from one.
 */
#include "content/audio/sound_effects.hpp"

#include <string>

#include "engine/audio/clip_builder.hpp"
#include "engine/audio/note_pattern.hpp"

namespace {
constexpr int kRate = 44100;

// A percussive envelope: instant attack, exponential fall.
Envelope Hit(float decay, float release = 0.02f) {
    // With sustain at zero the level dies away even while the note is held, so decay, more than
    // the length given to Add, sets how long a hit is heard.
    return {.attack = 0.001f, .decay = decay, .sustain = 0.f, .release = release};
}

// The pitch end is left at its default, so a noise layer gets its movement from the envelope and
// from brightness going from brightFrom to brightTo.
Tone Noise(float grainHz, Envelope env, float gain, float brightFrom, float brightTo) {
    return {.wave = Waveform::Noise,
            .startHz = grainHz,
            .envelope = env,
            .gain = gain,
            .brightness = brightFrom,
            .endBrightness = brightTo};
}

// Sets one brightness only; a recipe that needs it to glide sets endBrightness on the returned
// tone, as StartLaser does.
Tone Sweep(Waveform wave, float fromHz, float toHz, Envelope env, float gain, float brightness = 1.f) {
    return {.wave = wave, .startHz = fromHz, .endHz = toHz, .envelope = env, .gain = gain, .brightness = brightness};
}

float Hz(const char* note) { return NotePattern::Frequency(note); }
}  // namespace

std::shared_ptr<const AudioClip> SoundEffects::PlayerShoot(int variation) {
    const float v = static_cast<float>(variation);
    // Each effect starts from its own hundred and adds the variation, so no two clips give the
    // builder the same number while variations stay below 100.
    ClipBuilder b(0.22f, kRate, false, 101u + static_cast<uint32_t>(variation));
    b.Add(Noise(0.f, Hit(0.035f), 0.6f, 0.9f, 0.12f), 0.f, 0.08f);
    // The glide widens with the variation: 540 to 120 Hz for 0, 580 to 110 for 1, 620 to 100 for
    // 2. Keep variations under 12, where the end pitch would reach zero.
    Tone zap = Sweep(Waveform::Square, 540.f + 40.f * v, 120.f - 10.f * v, Hit(0.05f), 0.4f, 0.45f);
    zap.duty = 0.3f;
    b.Add(zap, 0.f, 0.12f);
    b.Add(Sweep(Waveform::Sine, 170.f, 60.f, Hit(0.05f), 0.55f), 0.f, 0.1f);
    return b.Build("Player Shoot " + std::to_string(variation + 1));
}

std::shared_ptr<const AudioClip> SoundEffects::EnemyShoot(int variation) {
    const float v = static_cast<float>(variation);
    ClipBuilder b(0.28f, kRate, false, 201u + static_cast<uint32_t>(variation));
    // Only the start pitch varies: 310, 280, then 250 Hz, each falling to 70. From variation 8 on
    // it would no longer fall.
    b.Add(Sweep(Waveform::Saw, 310.f - 30.f * v, 70.f, Hit(0.07f), 0.5f, 0.3f), 0.f, 0.16f);
    b.Add(Noise(3800.f, Hit(0.05f), 0.5f, 0.45f, 0.05f), 0.f, 0.12f);
    b.Add(Sweep(Waveform::Sine, 120.f, 45.f, Hit(0.08f), 0.5f), 0.005f, 0.14f);
    return b.Build("Enemy Shoot " + std::to_string(variation + 1));
}

std::shared_ptr<const AudioClip> SoundEffects::HitLaser() {
    ClipBuilder b(0.24f, kRate, false, 301u);
    Tone buzz = Sweep(Waveform::Square, 1400.f, 480.f, Hit(0.08f), 0.4f, 0.6f);
    // The fast wobble rides on the falling pitch, which turns a plain slide into a buzz.
    buzz.vibratoHz = 45.f;
    buzz.vibratoDepth = 0.18f;
    b.Add(buzz, 0.f, 0.16f);
    b.Add(Noise(9000.f, Hit(0.03f), 0.25f, 0.8f, 0.3f), 0.f, 0.06f);
    return b.Build("Hit Laser");
}

std::shared_ptr<const AudioClip> SoundEffects::StartLaser() {
    ClipBuilder b(0.5f, kRate, false, 401u);
    // Unlike Hit, this holds three quarters of the level, so the rising pitch is heard to its end.
    // The 0.38 s tones plus 0.09 s of release end at 0.47 s, inside the 0.5 s clip.
    const Envelope swell{.attack = 0.03f, .decay = 0.25f, .sustain = 0.75f, .release = 0.09f};
    Tone charge = Sweep(Waveform::Saw, 180.f, 900.f, swell, 0.45f, 0.2f);
    charge.vibratoHz = 12.f;
    charge.vibratoDepth = 0.03f;
    charge.endBrightness = 0.7f;
    b.Add(charge, 0.f, 0.38f);
    // Starts and ends an octave above the saw (360 against 180, 1800 against 900) with the same
    // envelope and timing, so the two rise as one sound.
    b.Add(Sweep(Waveform::Sine, 360.f, 1800.f, swell, 0.2f), 0.f, 0.38f);
    return b.Build("Start Laser");
}

std::shared_ptr<const AudioClip> SoundEffects::GainBuff() {
    ClipBuilder b(0.6f, kRate, false, 501u);
    const Envelope chime{.attack = 0.002f, .decay = 0.12f, .sustain = 0.3f, .release = 0.12f};
    const char* notes[] = {"C5", "E5", "G5", "C6"};
    for (int i = 0; i < 4; ++i) {
        const float at = 0.06f * static_cast<float>(i);
        // Notes start 0.06 s apart but last 0.1 s, so they overlap. The last starts at 0.18 s and
        // is held 0.25 s; with its release it ends at 0.55 s, within the 0.6 s clip.
        b.Add(Sweep(Waveform::Triangle, Hz(notes[i]), 0.f, chime, 0.5f), at, 0.1f + (i == 3 ? 0.15f : 0.f));
        // A quiet square an octave higher adds glitter to each note.
        Tone sparkle = Sweep(Waveform::Square, Hz(notes[i]) * 2.f, 0.f, chime, 0.1f, 0.5f);
        sparkle.duty = 0.25f;
        b.Add(sparkle, at, 0.08f);
    }
    return b.Build("Gain buff");
}

std::shared_ptr<const AudioClip> SoundEffects::WoodboxBreak(int variation) {
    ClipBuilder b(0.42f, kRate, false, 601u + static_cast<uint32_t>(variation));
    // Splinters: short grainy cracks at staggered moments, a different rhythm per variation.
    const float cracks[3][4] = {{0.f, 0.03f, 0.07f, 0.12f}, {0.f, 0.045f, 0.08f, 0.15f}, {0.f, 0.02f, 0.09f, 0.11f}};
    // Each crack is finer, softer and duller than the one before: grain 2600 to 4100 Hz, gain 0.7
    // to 0.4, brightness 0.75 to 0.39. The variation must not be negative, since its remainder by
    // 3 picks the row of start times; variation 3 reuses the rhythm of 0.
    for (int i = 0; i < 4; ++i) {
        const float bright = 0.75f - 0.12f * static_cast<float>(i);
        b.Add(Noise(2600.f + 500.f * static_cast<float>(i), Hit(0.018f), 0.7f - 0.1f * static_cast<float>(i), bright,
                    bright * 0.5f),
              cracks[variation % 3][i], 0.05f);
    }
    b.Add(Sweep(Waveform::Triangle, 320.f, 190.f, Hit(0.035f), 0.35f), 0.f, 0.06f);
    b.Add(Sweep(Waveform::Sine, 125.f, 55.f, Hit(0.08f), 0.55f), 0.f, 0.15f);
    return b.Build("woodboxbreak_1 " + std::to_string(variation + 1));
}

std::shared_ptr<const AudioClip> SoundEffects::Explosion(int variation) {
    const float v = static_cast<float>(variation);
    ClipBuilder b(1.35f, kRate, false, 701u + static_cast<uint32_t>(variation));
    // The blast rings longer with each variation, its decay going 0.32, 0.38, 0.44 s. Held for 1 s
    // with 0.25 s of release, it still ends before the clip's 1.35 s.
    b.Add(Noise(0.f, {.attack = 0.004f, .decay = 0.32f + 0.06f * v, .sustain = 0.f, .release = 0.25f}, 0.9f, 0.55f,
                0.02f),
          0.f, 1.f);
    b.Add(Sweep(Waveform::Sine, 95.f - 10.f * v, 28.f, Hit(0.28f, 0.1f), 0.85f), 0.f, 0.6f);
    // Comes in 0.05 s late so that it follows the blast as debris.
    b.Add(Noise(1400.f + 300.f * v, Hit(0.12f), 0.3f, 0.6f, 0.2f), 0.05f, 0.3f);
    return b.Build("explosion_2 " + std::to_string(variation + 1));
}

std::shared_ptr<const AudioClip> SoundEffects::CurtainOpen() {
    ClipBuilder b(0.6f, kRate, false, 801u);
    // No decay and full sustain keep the rustle level until its release, while the falling
    // brightness makes it seem to move away.
    b.Add(Noise(0.f, {.attack = 0.02f, .decay = 0.f, .sustain = 1.f, .release = 0.22f}, 0.5f, 0.25f, 0.03f), 0.f,
          0.35f);
    b.Add(
        Sweep(Waveform::Sine, 300.f, 620.f, {.attack = 0.05f, .decay = 0.2f, .sustain = 0.4f, .release = 0.15f}, 0.15f),
        0.f, 0.35f);
    return b.Build("transition_open");
}

std::shared_ptr<const AudioClip> SoundEffects::CurtainClose() {
    ClipBuilder b(0.62f, kRate, false, 901u);
    // Mirrors the opening: a slow attack and rising brightness swell towards the thump. The
    // release runs from 0.3 to 0.42 s, so the rustle is nearly gone when the thump lands at 0.4 s.
    b.Add(Noise(0.f, {.attack = 0.25f, .decay = 0.f, .sustain = 1.f, .release = 0.12f}, 0.5f, 0.03f, 0.25f), 0.f, 0.3f);
    b.Add(Sweep(Waveform::Sine, 110.f, 48.f, Hit(0.08f), 0.6f), 0.4f, 0.15f);
    // Shares the thump's start time so both are heard as one impact; move them together.
    b.Add(Noise(0.f, Hit(0.03f), 0.3f, 0.2f, 0.1f), 0.4f, 0.05f);
    return b.Build("transition_close");
}

std::shared_ptr<const AudioClip> SoundEffects::Click() {
    ClipBuilder b(0.06f, kRate, false, 1001u);
    // The release is cut from Hit's usual 0.02 s to 0.005 s, so the tick is over by 0.035 s.
    b.Add(Sweep(Waveform::Sine, 1500.f, 900.f, Hit(0.015f, 0.005f), 0.6f), 0.f, 0.03f);
    b.Add(Noise(0.f, Hit(0.005f, 0.003f), 0.2f, 0.7f, 0.7f), 0.f, 0.01f);
    return b.Build("Click", 0.7f);
}

std::shared_ptr<const AudioClip> SoundEffects::Win() {
    ClipBuilder b(1.85f, kRate, false, 1101u);
    Tone lead{.wave = Waveform::Square,
              .envelope = {.attack = 0.005f, .decay = 0.2f, .sustain = 0.6f, .release = 0.1f},
              .gain = 0.35f,
              .duty = 0.25f,
              .brightness = 0.4f};
    // Seven steps of 0.1 s put the end at 0.7 s, where the final chord begins.
    float end = NotePattern::Render(b, lead, 0.f, 0.1f, "G4 C5 E5 G5 . E5 G5");
    // Changed only after the run is rendered, so that just the long last note gets vibrato and a
    // slow release.
    lead.vibratoHz = 6.f;
    lead.vibratoDepth = 0.012f;
    lead.envelope.release = 0.3f;
    // Eight steps last 0.8 s, the same as the single 0.8 s step of the chord below, so melody and
    // chord stop together at 1.5 s and ring out before 1.85 s.
    NotePattern::Render(b, lead, end, 0.1f, "C6 - - - - - - -", 1.f);
    const Tone chord{.wave = Waveform::Triangle,
                     .envelope = {.attack = 0.01f, .decay = 0.4f, .sustain = 0.5f, .release = 0.3f},
                     .gain = 0.25f};
    for (const char* n : {"C4", "E4", "G4", "C3"}) NotePattern::Render(b, chord, end, 0.8f, n, 1.f);
    NotePattern::Render(b, {.wave = Waveform::Triangle, .envelope = Hit(0.12f), .gain = 0.4f}, 0.f, 0.2f,
                        "C3 G3 C3 G3");
    return b.Build("win");
}

std::shared_ptr<const AudioClip> SoundEffects::Lose() {
    ClipBuilder b(2.15f, kRate, false, 1201u);
    Tone horn{.wave = Waveform::Saw,
              .envelope = {.attack = 0.02f, .decay = 0.3f, .sustain = 0.7f, .release = 0.08f},
              .gain = 0.4f,
              .vibratoHz = 5.f,
              .vibratoDepth = 0.01f,
              .brightness = 0.25f};
    float end = NotePattern::Render(b, horn, 0.f, 0.28f, "G4 F#4 F4", 0.92f);
    // The last note sags a semitone, from E4 to D#4, as it darkens. These edits must follow the
    // first Render, or the three opening notes would sag too.
    horn.endHz = Hz("D#4");
    horn.vibratoDepth = 0.025f;
    horn.envelope.release = 0.35f;
    horn.endBrightness = 0.08f;
    NotePattern::Render(b, horn, end, 0.9f, "E4", 1.f);
    const Tone bass{.wave = Waveform::Triangle,
                    .envelope = {.attack = 0.01f, .decay = 0.4f, .sustain = 0.4f, .release = 0.2f},
                    .gain = 0.35f};
    // Shares the horn's 0.28 s step, so A2 starts at 0.84 s together with the horn's long E4.
    NotePattern::Render(b, bass, 0.f, 0.28f, "C3 B2 Bb2 A2 - - -", 0.95f);
    return b.Build("lose");
}
