/*
 * Installs the game's sounds into a mixer of its own and examines the samples directly, without
 * playing anything. It checks the number of groups, which of them loop or vary in pitch, that each
 * clip is loud enough and ends cleanly, and that a second installation yields the same samples.
 * The limits here are the ones a new or changed sound has to meet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/audio/game_sound_bank.hpp"
#include "engine/core/debug.hpp"

namespace {
// Largest absolute sample in the half-open range from `from` to `to`. The range is cut at the end
// of the clip, and an empty one gives 0.
float Peak(const std::vector<float>& s, size_t from, size_t to) {
    float p = 0.f;
    for (size_t i = from; i < to && i < s.size(); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

class GameSoundBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The capture lives only as long as SetUp, so the warnings are counted here and kept for
        // the test to read.
        LogCapture log;
        GameSoundBank::Install(mixer);
        warnings = log.CountLevel(LogLevel::Warning);
    }
    SoundMixer mixer;
    int warnings = 0;
};

TEST_F(GameSoundBankTest, InstallsFifteenGroupsWithoutAnUnreadableNote) {
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(mixer.GroupNames().size(), 15u);
}

TEST_F(GameSoundBankTest, MusicLoopsAndShotsExplosionsAndCratesVaryTheirPitch) {
    for (const char* music : {"On Play Music", "RAIDBOSS", "c"}) {
        ASSERT_NE(mixer.FindGroup(music), nullptr) << music;
        EXPECT_TRUE(mixer.FindGroup(music)->loop) << music;
    }
    for (const char* varied : {"Player Shoot", "Enemy Shoot", "explosion_2", "woodboxbreak_1"}) {
        ASSERT_NE(mixer.FindGroup(varied), nullptr) << varied;
        // Pitch variation and more than one recording are both required, so repeated shots and
        // breaking crates do not sound alike.
        EXPECT_GT(mixer.FindGroup(varied)->pitchVariation, 0.f) << varied;
        EXPECT_GT(mixer.FindGroup(varied)->variations.size(), 1u) << varied;
        EXPECT_FALSE(mixer.FindGroup(varied)->loop) << varied;
    }
}

// A one-shot that is cut off before its sound has died away clicks; a loop whose end does not
// meet its start clicks once a lap.
TEST_F(GameSoundBankTest, EveryClipIsHeardAndEndsWithoutAClick) {
    for (const std::string& name : mixer.GroupNames()) {
        const SoundGroup& g = *mixer.FindGroup(name);
        for (const auto& clip : g.variations) {
            const auto& s = clip->samples();
            // Samples in one millisecond, rounded down: a clip at 22050 per second gives 22.
            const size_t ms = static_cast<size_t>(clip->frequency() / 1000);
            EXPECT_GT(Peak(s, 0, s.size()), 0.5f) << clip->name();
            if (g.loop) {
                // On each lap the last sample is followed by the first, so a large gap between
                // them would be heard as a click.
                EXPECT_LT(std::fabs(s.back() - s.front()), 0.05f) << clip->name();
                EXPECT_GE(clip->length(), 4.f) << clip->name();
            } else {
                // The whole last millisecond must be almost silent; a single sample near zero
                // could just be a loud wave crossing the middle.
                EXPECT_LT(Peak(s, s.size() - ms, s.size()), 0.01f) << clip->name();
                EXPECT_LE(clip->length(), 2.5f) << clip->name();
            }
        }
    }
}

TEST_F(GameSoundBankTest, TheSameSoundsAreMadeOnEveryRun) {
    SoundMixer again;
    GameSoundBank::Install(again);
    for (const std::string& name : mixer.GroupNames()) {
        const auto& a = mixer.FindGroup(name)->variations;
        const auto& b = again.FindGroup(name)->variations;
        ASSERT_EQ(a.size(), b.size()) << name;
        // Samples are compared exactly, so any noise or variation used in making them has to come
        // from a repeatable sequence.
        for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i]->samples(), b[i]->samples()) << name;
    }
}
}  // namespace
