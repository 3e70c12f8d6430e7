/*
 * Composes three looping music tracks from note strings and drum patterns. Each track function
 * returns at once with a clip made by ClipBuilder::Later, which holds the recipe as a lambda; when
 * it runs, the lambda adds bass, lead with echo, pads and drums to one builder and then builds the
 * clip. The parts share one time grid based on the sixteenth note, so their strings must fill the
 * same four bars. The length given to Later is worked out separately from the one inside the
 * lambda, and the two must agree.
 */
#include "content/audio/music_loops.hpp"

#include <string_view>

#include "engine/audio/clip_builder.hpp"
#include "engine/audio/note_pattern.hpp"

namespace {
// Music is softer-edged than the effects; a lower rate halves the start-up synthesis time.
constexpr int kMusicRate = 32000;
// Fixes the length of all three loops. The note strings are written for four bars, so changing
// this means rewriting them as well.
constexpr int kBars = 4;

// Loudness of the three drum voices. The tracks fill it by position: kick, snare, hat.
struct Drums {
    float kick = 0.f;
    float snare = 0.f;
    float hat = 0.f;
};

// Plays a one-bar drum pattern on every bar: one character per sixteenth, "x" hits, others rest.
void DrumTrack(ClipBuilder& b, float sixteenth, std::string_view kick, std::string_view snare, std::string_view hat,
               Drums gain) {
    // Very short and without sustain, for the kick's click and the closed hat.
    const Envelope tight{.attack = 0.001f, .decay = 0.012f, .sustain = 0.f, .release = 0.01f};
    for (int bar = 0; bar < kBars; ++bar) {
        // A bar is 16 sixteenths: at 0.15 seconds each, bar 2 counting from zero starts at 4.8
        // seconds.
        const float barStart = sixteenth * 16.f * static_cast<float>(bar);
        for (size_t i = 0; i < 16; ++i) {
            const float t = barStart + sixteenth * static_cast<float>(i);
            // The length test lets a pattern be shorter than 16 characters; the missing steps are
            // silent.
            if (i < kick.size() && kick[i] == 'x') {
                // The body of the kick is a sine that drops from 150 to 45 Hz.
                b.Add({.wave = Waveform::Sine,
                       .startHz = 150.f,
                       .endHz = 45.f,
                       .envelope = {.attack = 0.001f, .decay = 0.09f, .sustain = 0.f, .release = 0.02f},
                       .gain = gain.kick},
                      t, 0.16f);
                // A 5-millisecond burst of noise at a fifth of the kick's gain marks the start of
                // the hit.
                b.Add({.wave = Waveform::Noise,
                       .startHz = 0.f,
                       .envelope = tight,
                       .gain = gain.kick * 0.2f,
                       .brightness = 0.5f},
                      t, 0.005f);
            }
            if (i < snare.size() && snare[i] == 'x') {
                // The snare is two layers: noise that gets duller as it fades, and below it a
                // short falling triangle tone that gives it a pitch.
                b.Add({.wave = Waveform::Noise,
                       .startHz = 0.f,
                       .envelope = {.attack = 0.001f, .decay = 0.07f, .sustain = 0.f, .release = 0.03f},
                       .gain = gain.snare,
                       .brightness = 0.6f,
                       .endBrightness = 0.3f},
                      t, 0.14f);
                b.Add({.wave = Waveform::Triangle,
                       .startHz = 220.f,
                       .endHz = 170.f,
                       .envelope = {.attack = 0.001f, .decay = 0.04f, .sustain = 0.f, .release = 0.02f},
                       .gain = gain.snare * 0.6f},
                      t, 0.06f);
            }
            if (i < hat.size() && (hat[i] == 'x' || hat[i] == 'o')) {
                // An "o" is an open hat: the same noise, but with a decay of 0.06 instead of 0.012
                // seconds and a longer note, so it rings on.
                Envelope env = tight;
                if (hat[i] == 'o') env.decay = 0.06f;
                b.Add({.wave = Waveform::Noise, .startHz = 0.f, .envelope = env, .gain = gain.hat, .brightness = 1.f},
                      t, hat[i] == 'o' ? 0.1f : 0.03f);
            }
        }
    }
}

// The lead, then the same line quieter a little later: a simple echo that wraps round the loop.
void LeadWithEcho(ClipBuilder& b, Tone lead, float step, std::string_view line, float echoDelay) {
    NotePattern::Render(b, lead, 0.f, step, line);
    // The tone was passed by value, so these changes reach only the echo and not the caller's
    // lead. It has to be rendered after the plain line, at 0.3 of the gain and with less
    // brightness.
    lead.gain *= 0.3f;
    lead.brightness *= 0.6f;
    NotePattern::Render(b, lead, echoDelay, step, line);
}

// Lays down slow chords, one string per voice and one note per bar. The array parameter is really
// a pointer, so the caller must supply at least three strings.
void Pads(ClipBuilder& b, float barSeconds, std::string_view bars[3], float gain) {
    const Tone pad{.wave = Waveform::Triangle,
                   .envelope = {.attack = 0.25f, .decay = 0.6f, .sustain = 0.7f, .release = 0.4f},
                   .gain = gain,
                   .vibratoHz = 4.f,
                   .vibratoDepth = 0.004f};
    // The step is a whole bar, so four notes fill the loop.
    for (int voice = 0; voice < 3; ++voice) NotePattern::Render(b, pad, 0.f, barSeconds, bars[voice], 0.95f);
}
}  // namespace

std::shared_ptr<const AudioClip> MusicLoops::Menu() {
    // At 100 beats a minute a sixteenth lasts 0.15 seconds, a bar 2.4 and the loop 9.6.
    const float seconds = 60.f / 100.f / 4.f * 16.f * kBars;
    // Synthesised when first played: a silent run never pays for it.
    return ClipBuilder::Later("c", seconds, kMusicRate, [] {
        // The lambda captures nothing, so the tempo is written out again; change it here and in
        // the length above together.
        const float sixteenth = 60.f / 100.f / 4.f;
        const float eighth = sixteenth * 2.f;
        ClipBuilder b(sixteenth * 16.f * kBars, kMusicRate, true, 2001u);

        // The bass moves in eighths, 8 entries to a bar and 32 in all, not counting the bar lines:
        // 32 times 0.3 is the full 9.6 seconds.
        NotePattern::Render(b,
                            {.wave = Waveform::Triangle,
                             .envelope = {.attack = 0.005f, .decay = 0.25f, .sustain = 0.5f, .release = 0.05f},
                             .gain = 0.55f},
                            0.f, eighth,
                            "C2 - G2 . C3 . G2 . | A1 - E2 . A2 . E2 . | F1 - C2 . F2 . C2 . | G1 - D2 . G2 . B1 .",
                            0.85f);
        Tone lead{.wave = Waveform::Square,
                  .envelope = {.attack = 0.01f, .decay = 0.2f, .sustain = 0.5f, .release = 0.08f},
                  .gain = 0.22f,
                  .duty = 0.25f,
                  .vibratoHz = 5.f,
                  .vibratoDepth = 0.006f,
                  .brightness = 0.3f};
        // The echo comes three eighths, or 0.9 seconds, after the lead, so its end falls past the
        // end of the loop and relies on the wrap.
        LeadWithEcho(b, lead, eighth,
                     "E5 - G5 E5 D5 - C5 - | C5 - E5 - A5 - G5 - | F5 - E5 F5 A5 - G5 F5 | D5 - B4 - D5 - G5 -",
                     eighth * 3.f);
        // Read down the columns for the chords: C, A minor, F and G, matching the bass roots C, A,
        // F and G.
        std::string_view pads[3] = {"C4 A3 A3 B3", "E4 C4 C4 D4", "G4 E4 F4 G4"};
        Pads(b, sixteenth * 16.f, pads, 0.12f);
        // Kicks fall on steps 0, 8 and 10 and snares on 4 and 12, counted from zero, which leaves
        // the beat relaxed.
        DrumTrack(b, sixteenth, "x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.o.", {0.55f, 0.2f, 0.08f});
        return b.Build("c", 0.8f);
    });
}

std::shared_ptr<const AudioClip> MusicLoops::Battle() {
    // At 132 beats a minute a sixteenth is about 0.114 seconds and the loop about 7.27.
    const float seconds = 60.f / 132.f / 4.f * 16.f * kBars;
    // Synthesised when first played: a silent run never pays for it.
    return ClipBuilder::Later("On Play Music", seconds, kMusicRate, [] {
        const float sixteenth = 60.f / 132.f / 4.f;
        const float eighth = sixteenth * 2.f;
        ClipBuilder b(sixteenth * 16.f * kBars, kMusicRate, true, 2101u);

        // The bass jumps between octaves in eighths, 8 entries to a bar.
        NotePattern::Render(b,
                            {.wave = Waveform::Saw,
                             .envelope = {.attack = 0.003f, .decay = 0.12f, .sustain = 0.35f, .release = 0.03f},
                             .gain = 0.5f,
                             .brightness = 0.18f},
                            0.f, eighth,
                            "A1 A2 A1 A2 A1 A2 G1 G2 | F1 F2 F1 F2 F1 F2 F1 F2 | C2 C3 C2 C3 C2 C3 C2 C3 | "
                            "G1 G2 G1 G2 G1 G2 B1 B2",
                            0.8f);
        Tone lead{.wave = Waveform::Square,
                  .envelope = {.attack = 0.005f, .decay = 0.15f, .sustain = 0.55f, .release = 0.05f},
                  .gain = 0.2f,
                  .duty = 0.5f,
                  .vibratoHz = 5.5f,
                  .vibratoDepth = 0.006f,
                  .brightness = 0.35f};
        // The lead is written in sixteenths here, so a bar takes 16 entries, twice as many as the
        // bass; mixing up the two steps would double or halve its speed. The echo follows after
        // about 0.34 seconds.
        LeadWithEcho(b, lead, sixteenth,
                     "A4 - C5 - E5 - A5 - G5 - E5 - C5 - E5 - | F5 - - - E5 - C5 - A4 - - - C5 - - - | "
                     "G4 - C5 - E5 - G5 - A5 - G5 - E5 - C5 - | D5 - - - B4 - D5 - G5 - - - - - . .",
                     sixteenth * 3.f);
        // The columns give A minor, F, C and G over the same roots in the bass.
        std::string_view pads[3] = {"A3 A3 G3 G3", "C4 C4 C4 B3", "E4 F4 E4 D4"};
        Pads(b, sixteenth * 16.f, pads, 0.09f);
        // A kick on all four beats drives this track, and an extra snare on the last sixteenth
        // leads into the next bar.
        DrumTrack(b, sixteenth, "x...x...x...x...", "....x.......x..x", "x.x.x.x.x.x.x.o.", {0.6f, 0.3f, 0.09f});
        return b.Build("On Play Music", 0.8f);
    });
}

std::shared_ptr<const AudioClip> MusicLoops::RaidBoss() {
    // At 150 beats a minute a sixteenth is 0.1 seconds and the loop 6.4, the shortest of the
    // three.
    const float seconds = 60.f / 150.f / 4.f * 16.f * kBars;
    // Synthesised when first played: a silent run never pays for it.
    return ClipBuilder::Later("RAIDBOSS", seconds, kMusicRate, [] {
        const float sixteenth = 60.f / 150.f / 4.f;
        ClipBuilder b(sixteenth * 16.f * kBars, kMusicRate, true, 2201u);

        // Here even the bass runs in sixteenths, with 16 entries to a bar, so its envelope decays
        // faster than in the other tracks to keep the notes apart.
        NotePattern::Render(b,
                            {.wave = Waveform::Saw,
                             .envelope = {.attack = 0.002f, .decay = 0.06f, .sustain = 0.3f, .release = 0.02f},
                             .gain = 0.45f,
                             .brightness = 0.22f},
                            0.f, sixteenth,
                            "D2 D2 D3 D2 D2 D2 C3 D2 D2 D2 D3 D2 F2 D2 C3 D2 | "
                            "Bb1 Bb1 Bb2 Bb1 Bb1 Bb1 A2 Bb1 Bb1 Bb1 Bb2 Bb1 D2 Bb1 A2 Bb1 | "
                            "G1 G1 G2 G1 G1 G1 F2 G1 G1 G1 G2 G1 Bb1 G1 F2 G1 | "
                            "A1 A1 A2 A1 A1 A1 G2 A1 A1 A1 A2 A1 C#2 A1 E2 A1",
                            0.75f);
        Tone lead{.wave = Waveform::Square,
                  .envelope = {.attack = 0.004f, .decay = 0.18f, .sustain = 0.6f, .release = 0.05f},
                  .gain = 0.2f,
                  .duty = 0.125f,
                  .vibratoHz = 6.f,
                  .vibratoDepth = 0.008f,
                  .brightness = 0.45f};
        // Sixteenths again, 64 entries for the loop, with the echo 0.3 seconds behind.
        LeadWithEcho(b, lead, sixteenth,
                     "D5 - - - A4 - - - D5 - E5 - F5 - - - | F5 - E5 - D5 - - - Bb4 - - - D5 - - - | "
                     "G5 - - - F5 - E5 - D5 - - - Bb4 - - - | A4 - - - C#5 - - - E5 - - - A5 - G5 -",
                     sixteenth * 3.f);
        // The columns give D minor, B flat, G minor and A major; the C sharp in the last one pulls
        // back to D when the loop starts over.
        std::string_view pads[3] = {"D4 D4 D4 C#4", "F4 F4 G4 E4", "A4 Bb4 Bb4 A4"};
        Pads(b, sixteenth * 16.f, pads, 0.08f);
        // The hat plays on all the sixteenths, so its gain is the lowest of the three tracks.
        DrumTrack(b, sixteenth, "x.x...x.x.x...x.", "....x.......x...", "xxxxxxxxxxxxxxox", {0.65f, 0.35f, 0.06f});
        // The clip gets the same name here as in the Later call above.
        return b.Build("RAIDBOSS", 0.8f);
    });
}
