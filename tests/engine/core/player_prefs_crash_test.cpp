#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "engine/core/debug.hpp"
#include "engine/core/player_prefs.hpp"
#include "engine/core/text_resources.hpp"
#include "tests/support/files.hpp"
#include "tests/support/killed_child.hpp"

namespace fs = std::filesystem;

namespace {
using test_files::ReadAll;

// settings.json as the game wrote it after the bot had won levels 1 to 3 with three stars each.
constexpr const char* kPlayedSettings = R"({
  "float": {
    "BaseTimeScale": 1.0
  },
  "int": {
    "CurrentLevel": 4,
    "OpenGameCount": 3,
    "RateUs": 1,
    "isBaseTimeScaleLoaded": 1
  },
  "string": {
    "Level 1 Star": "{\"Level\":1,\"Star1\":true,\"Star2\":true,\"Star3\":true}",
    "Level 2 Star": "{\"Level\":2,\"Star1\":true,\"Star2\":true,\"Star3\":true}",
    "Level 3 Star": "{\"Level\":3,\"Star1\":true,\"Star2\":true,\"Star3\":true}"
  }
}
)";
constexpr int kFirstUnplayed = 4;

std::string StarKey(int level) { return "Level " + std::to_string(level) + " Star"; }
std::string StarText(int level) {
    return "{\"Level\":" + std::to_string(level) + ",\"Star1\":true,\"Star2\":true,\"Star3\":true}";
}

class PlayerPrefsCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = test_files::MakeTempFolder("prefs-crash");
        file = folder / "settings.json";
    }
    void TearDown() override {
        PlayerPrefs::Load(folder / "elsewhere");
        fs::remove_all(folder);
    }
    // A data folder holding nothing but a settings file of this text.
    void StartFrom(const std::string& settings) {
        PlayerPrefs::Load(folder / "elsewhere");
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(file) << settings;
    }
    // Every setting the played file holds, unchanged, and the stars of every level before the
    // current one; nothing of a level not yet reached. Returns the current level.
    int ExpectPlayedProgress() {
        const int current = PlayerPrefs::GetInt("CurrentLevel");
        EXPECT_GE(current, kFirstUnplayed);
        for (int level = 1; level < current; ++level)
            EXPECT_EQ(PlayerPrefs::GetString(StarKey(level)), StarText(level));
        EXPECT_FALSE(PlayerPrefs::HasKey(StarKey(current)));
        EXPECT_EQ(PlayerPrefs::GetFloat("BaseTimeScale"), 1.0f);
        EXPECT_EQ(PlayerPrefs::GetInt("OpenGameCount"), 3);
        EXPECT_EQ(PlayerPrefs::GetInt("RateUs"), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("isBaseTimeScaleLoaded"), 1);
        return current;
    }
    fs::path folder;
    fs::path file;
};

// Each save records one more level won, as the end of a match does.
TEST_F(PlayerPrefsCrashTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewSettingsWithTheProgressIntact) {
    constexpr int kKills = 100;
    std::mt19937 random(18);
    std::uniform_int_distribution<int> delayMicroseconds(0, 8000);
    int killedInsideAWrite = 0, killedAfterASave = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        StartFrom(kPlayedSettings);
        const auto delay = std::chrono::microseconds(delayMicroseconds(random));
        ASSERT_TRUE(test_files::KillWhileSaving(
            [&](int pass) {
                if (pass == 0) PlayerPrefs::Load(folder);
                const int won = kFirstUnplayed + pass;
                PlayerPrefs::SetString(StarKey(won), StarText(won));
                PlayerPrefs::SetInt("CurrentLevel", won + 1);
                PlayerPrefs::Save();
            },
            delay));
        const bool cutOff = !TextResources::TemporariesOf(file).empty();
        killedInsideAWrite += cutOff ? 1 : 0;

        LogCapture log;
        PlayerPrefs::Load(folder);
        EXPECT_EQ(log.CountLevel(LogLevel::Warning) + log.CountLevel(LogLevel::Error), 0);
        EXPECT_EQ(log.CountContaining("left by a save that was cut off"), cutOff ? 1 : 0);
        EXPECT_TRUE(TextResources::TemporariesOf(file).empty());
        killedAfterASave += ExpectPlayedProgress() > kFirstUnplayed + 1 ? 1 : 0;
        EXPECT_FALSE(fs::exists(folder / "settings.json.corrupt"));
    }
    // Where the kills landed depends on the machine's load, so it is reported rather than checked.
    RecordProperty("killed_inside_a_write", killedInsideAWrite);
    RecordProperty("killed_after_a_further_save", killedAfterASave);
}

// What a cut-off file (a disk that lost its tail) gives at the next start, for every length: all of
// it when the cut leaves the whole object, otherwise the file set aside byte for byte with one
// warning and the defaults in force, never a part of the values.
TEST_F(PlayerPrefsCrashTest, EveryTruncationOfAPlayedSettingsFileReadsWhollyOrIsSetAsideUntouched) {
    const std::string played = kPlayedSettings;
    for (size_t length = 0; length <= played.size(); ++length) {
        SCOPED_TRACE("length " + std::to_string(length));
        const std::string cut = played.substr(0, length);
        StartFrom(cut);
        LogCapture log;
        PlayerPrefs::Load(folder);
        if (nlohmann::json::accept(cut)) {
            EXPECT_EQ(log.Entries().size(), 0u);
            EXPECT_EQ(ExpectPlayedProgress(), kFirstUnplayed);
            continue;
        }
        ASSERT_EQ(log.CountLevel(LogLevel::Warning), 1);
        EXPECT_EQ(log.CountContaining("moved to " + (folder / "settings.json.corrupt").string()), 1);
        EXPECT_EQ(ReadAll(folder / "settings.json.corrupt"), cut);
        EXPECT_FALSE(PlayerPrefs::HasKey("CurrentLevel"));
        EXPECT_FALSE(PlayerPrefs::HasKey(StarKey(1)));
    }
}
}  // namespace
