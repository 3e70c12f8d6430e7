/*
 * Renders short recipes of tones into clips at 8000 samples per second and judges them by their
 * samples. Notes go in first, each as a tone, a start and a held length; Build then mixes them,
 * scales the mix to a peak and returns the clip. Checks take the loudest magnitude in a window of
 * seconds, so a peak of exactly 0 means silence there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/clip_builder.hpp"

namespace {
constexpr int kRate = 8000;

// Loudest sample magnitude in [from, to) seconds.
float PeakBetween(const AudioClip& clip, float from, float to) {
    const auto& s = clip.samples();
    // Seconds turn into indices by truncation, so 0.1 s is sample 800. The end is clamped to the
    // clip, and an empty window gives 0.
    size_t a = static_cast<size_t>(from * kRate), b = std::min(s.size(), static_cast<size_t>(to * kRate));
    float peak = 0.f;
    for (size_t i = a; i < b; ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

Tone Beep(Waveform wave) {
    Tone t;
    t.wave = wave;
    t.startHz = 440.f;
    t.envelope = {.attack = 0.01f, .decay = 0.f, .sustain = 1.f, .release = 0.05f};
    return t;
}

TEST(ClipBuilderTest, TheSameRecipeAlwaysGivesTheSameSamples) {
    auto make = [](uint32_t seed) {
        ClipBuilder b(0.5f, kRate, false, seed);
        b.Add(Beep(Waveform::Noise), 0.f, 0.3f);
        b.Add(Beep(Waveform::Square), 0.1f, 0.2f);
        return b.Build("x")->samples();
    };
    EXPECT_EQ(make(7), make(7));
    EXPECT_NE(make(7), make(8));
}

TEST(ClipBuilderTest, EveryWaveformIsNormalisedToThePeakAndFallsSilentAfterItsRelease) {
    for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw, Waveform::Noise}) {
        ClipBuilder b(1.f, kRate);
        b.Add(Beep(w), 0.1f, 0.3f);
        auto clip = b.Build("beep", 0.8f);
        EXPECT_FLOAT_EQ(clip->length(), 1.f);
        EXPECT_NEAR(PeakBetween(*clip, 0.f, 1.f), 0.8f, 1e-5f) << static_cast<int>(w);
        EXPECT_EQ(PeakBetween(*clip, 0.f, 0.1f), 0.f) << static_cast<int>(w);
        // Held from 0.1 to 0.4 s and released over 0.05 s, the note ends at 0.45 s; the window
        // opens 1 ms later to stay clear of rounding.
        EXPECT_EQ(PeakBetween(*clip, 0.451f, 1.f), 0.f) << static_cast<int>(w);
    }
}

TEST(ClipBuilderTest, AWrappingBufferCarriesANoteOverTheEndToTheStart) {
    for (bool wrap : {false, true}) {
        ClipBuilder b(1.f, kRate, wrap);
        // The held part would end at 1.2 s in a 1 s buffer, so 0.2 s of it either wraps round to
        // the start or is dropped.
        b.Add(Beep(Waveform::Sine), 0.9f, 0.3f);
        auto clip = b.Build("loop");
        EXPECT_EQ(PeakBetween(*clip, 0.f, 0.15f) > 0.1f, wrap);
        EXPECT_GT(PeakBetween(*clip, 0.9f, 1.f), 0.1f);
    }
}

TEST(ClipBuilderTest, ANoteStartingBeforeTheBufferKeepsOnlyItsTail) {
    // Held to 0.1 s then released over 0.05 s; the second note is already in its release at 0.
    struct Case {
        float start;
        float loudUntil;
        float silentFrom;
    };
    for (Case c : {Case{-0.2f, 0.09f, 0.151f}, Case{-0.32f, 0.01f, 0.031f}}) {
        ClipBuilder b(0.5f, kRate);
        b.Add(Beep(Waveform::Saw), c.start, 0.3f);
        // This full-level note gives the mix its peak; without it, normalising would scale a faint
        // leftover tail up to full level.
        b.Add(Beep(Waveform::Saw), 0.4f, 0.1f);
        auto clip = b.Build("tail");
        EXPECT_GT(PeakBetween(*clip, 0.f, c.loudUntil), 0.2f) << c.start;
        EXPECT_EQ(PeakBetween(*clip, c.silentFrom, 0.4f), 0.f) << c.start;
    }
}

TEST(ClipBuilderTest, ASilentRecipeStaysSilent) {
    ClipBuilder b(0.2f, kRate);
    auto clip = b.Build("silence");
    EXPECT_EQ(clip->samples().size(), 1600u);
    EXPECT_EQ(PeakBetween(*clip, 0.f, 0.2f), 0.f);
}
}  // namespace
