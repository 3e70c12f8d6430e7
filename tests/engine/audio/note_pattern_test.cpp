/*
 * Checks the text notation for tunes at two levels. Note names are turned into frequencies
 * directly, while whole patterns are rendered into a ClipBuilder and then probed by time in the
 * built clip. Render returns the time at which the pattern ends, which shows how many steps its
 * tokens took.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/note_pattern.hpp"
#include "engine/core/debug.hpp"

namespace {
TEST(NotePatternTest, NoteNamesGiveEqualTemperedFrequencies) {
    struct Case {
        const char* note;
        float hz;
    };
    for (Case c : {Case{"A4", 440.f},
                   {"A3", 220.f},
                   {"C4", 261.626f},
                   {"C#4", 277.183f},
                   {"Db4", 277.183f},
                   {"B0", 30.868f},
                   {"E2", 82.407f},
                   {"H4", 0.f},
                   {"A", 0.f},
                   {"A10", 0.f},
                   {"Ax4", 0.f},
                   {"a4", 0.f},
                   {"", 0.f}}) {
        // Octaves double or halve, so A3 is 220 Hz; C4 lies nine semitones under A4, 440 *
        // 2^(-9/12) = 261.626 Hz. Names that can't be read give 0.
        EXPECT_NEAR(NotePattern::Frequency(c.note), c.hz, 0.01f) << c.note;
    }
}

TEST(NotePatternTest, HoldsRestsAndBarLinesPlaceNotesOnTheirSteps) {
    ClipBuilder b(1.f, 8000);
    Tone t;
    t.envelope = {.attack = 0.001f, .decay = 0.f, .sustain = 1.f, .release = 0.001f};
    // Seven tokens take a step of 0.1 s each and the two bar lines take none, so the end is 0.7 s.
    float end = NotePattern::Render(b, t, 0.f, 0.1f, "A4 - | . . E5 | . .", 1.f);
    EXPECT_FLOAT_EQ(end, 0.7f);
    auto clip = b.Build("p");
    auto loud = [&](float at) {
        // One sample may sit on a zero crossing: at 0.05 s, 440 Hz has run exactly 22 cycles. A
        // second one three samples on avoids that.
        return std::fabs(clip->samples()[static_cast<size_t>(at * 8000)]) > 0.05f ||
               std::fabs(clip->samples()[static_cast<size_t>(at * 8000) + 3]) > 0.05f;
    };
    EXPECT_TRUE(loud(0.05f));
    EXPECT_TRUE(loud(0.15f));
    EXPECT_FALSE(loud(0.25f));
    EXPECT_TRUE(loud(0.45f));
    EXPECT_FALSE(loud(0.6f));
}

TEST(NotePatternTest, AnUnreadableTokenIsReportedAndRests) {
    LogCapture log;
    ClipBuilder b(1.f, 8000);
    // X9 still uses up its step, so C4 keeps its place and the end stays at 0.3 s.
    float end = NotePattern::Render(b, Tone{}, 0.f, 0.1f, "A4 X9 C4");
    EXPECT_FLOAT_EQ(end, 0.3f);
    EXPECT_EQ(log.Count("Unknown note 'X9' in a note pattern"), 1);
}
}  // namespace
