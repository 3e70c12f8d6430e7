// Recording a run and playing it back in the built game: the same result line and state hash, a
// mismatched level file or version refused, a broken file named with its line, the player's own
// progress never touched, and the replays kept in tests/app/replays played to their recorded end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/app_paths.hpp"
#include "tests/support/game_run.hpp"

namespace {
namespace fs = std::filesystem;
using test_files::GameRun;
using test_files::ReadAll;
using test_files::RunGame;

class ReplayRunTest : public ::testing::Test {
protected:
    void SetUp() override { folder = test_files::MakeTempFolder("tb-replay-run"); }
    void TearDown() override { fs::remove_all(folder); }

    void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    // The recording with its first occurrence of `from` replaced by `to`.
    fs::path Edited(const fs::path& recording, const std::string& from, const std::string& to) {
        std::string text = ReadAll(recording);
        text.replace(text.find(from), from.size(), to);
        const fs::path edited = folder / "edited.jsonl";
        Write(edited, text);
        return edited;
    }
    // A bot run of level 1 to its end, recorded.
    GameRun Record(const fs::path& recording, const std::string& more = "") {
        return RunGame("--autoplay --level 1 --seed 2 --mute --record '" + recording.string() + "' " + more,
                       folder / "player");
    }
    GameRun Replay(const fs::path& recording, const std::string& more = "") {
        return RunGame("--mute --replay '" + recording.string() + "' " + more, folder / "player");
    }

    fs::path folder;
};

TEST_F(ReplayRunTest, AReplayEndsOnTheRecordedLineAndHashWithoutTouchingTheStoredProgress) {
    const fs::path recording = folder / "run.jsonl";
    const GameRun recorded = Record(recording);
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const nlohmann::json line = nlohmann::json::parse(recorded.out);
    ASSERT_EQ(line["state"], "Win") << recorded.out;
    ASSERT_EQ(line["stateHash"].get<std::string>().size(), 16u);
    // The win was stored; replaying it must neither store it again nor lose it.
    const std::string progress = ReadAll(folder / "player" / "settings.json");
    ASSERT_NE(progress.find("CurrentLevel"), std::string::npos) << progress;
    fs::remove(folder / "player" / "settings.json");

    const GameRun replayed = Replay(recording);
    EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(replayed.out, recorded.out);
    EXPECT_FALSE(fs::exists(folder / "player" / "settings.json"));
}

TEST_F(ReplayRunTest, TheRecordingKeepsTheSettingsFilesButNotTheAdNetworksKey) {
    fs::create_directories(folder / "player");
    Write(folder / "player" / "settings.json", R"({"float":{"BaseTimeScale":2.0},"int":{"CurrentLevel":3}})");
    Write(folder / "player" / "ads.json", R"({"sdk_key":"k-31337-secret","countdown":2})");
    const fs::path recording = folder / "run.jsonl";
    ASSERT_EQ(Record(recording, "--frames 120").exitCode, 0);
    const std::string text = ReadAll(recording);
    EXPECT_NE(text.find("BaseTimeScale"), std::string::npos);
    EXPECT_NE(text.find("countdown"), std::string::npos);
    EXPECT_EQ(text.find("k-31337-secret"), std::string::npos);
    const GameRun replayed = Replay(recording);
    EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
}

TEST_F(ReplayRunTest, AReplayThatPlaysDifferentlyIsReported) {
    const fs::path recording = folder / "run.jsonl";
    ASSERT_EQ(Record(recording, "--frames 300").exitCode, 0);
    // Without its first stick move the tank stays put.
    const GameRun replayed = Replay(Edited(recording, "\"e\":\"axis\"", "\"e\":\"focusGained\""));
    EXPECT_EQ(replayed.exitCode, 1);
    EXPECT_NE(replayed.err.find("the replay ended differently from its recording"), std::string::npos) << replayed.err;
}

TEST_F(ReplayRunTest, AReplayOfAnotherLevelFileOrVersionIsRefused) {
    const fs::path recording = folder / "run.jsonl";
    ASSERT_EQ(Record(recording, "--frames 60").exitCode, 0);
    const fs::path levels = folder / "levels.txt";
    Write(levels, ReadAll(AppPaths::ResourceFolder() / "dat.txt") + "\n");

    const GameRun otherLevels = Replay(recording, "--levels '" + levels.string() + "'");
    EXPECT_EQ(otherLevels.exitCode, 1);
    EXPECT_NE(otherLevels.err.find("was recorded with another level file"), std::string::npos) << otherLevels.err;
    EXPECT_TRUE(otherLevels.out.empty());

    const GameRun otherVersion = Replay(Edited(recording, "\"version\":\"", "\"version\":\"0."));
    EXPECT_EQ(otherVersion.exitCode, 1);
    EXPECT_NE(otherVersion.err.find("was recorded by version 0."), std::string::npos) << otherVersion.err;
}

TEST_F(ReplayRunTest, ABrokenReplayIsNamedWithItsLine) {
    const fs::path recording = folder / "run.jsonl";
    ASSERT_EQ(Record(recording, "--frames 60").exitCode, 0);
    const GameRun broken = Replay(Edited(recording, "{\"f\":1,", "{\"f\":\"one\","));
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.err.find("edited.jsonl, line 2: \"f\" is not a whole number"), std::string::npos) << broken.err;
}

TEST_F(ReplayRunTest, ARecordingThatCannotBeWrittenStopsTheRun) {
    const GameRun run = Record(folder / "no-such-folder" / "run.jsonl");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
}

// Recorded by hand in the window (see the README); each must still end as it was recorded.
TEST_F(ReplayRunTest, TheKeptReplaysStillEndAsRecorded) {
    const fs::path kept = fs::path(__FILE__).parent_path() / "replays";
    int played = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(kept)) {
        const GameRun replayed = Replay(entry.path());
        EXPECT_EQ(replayed.exitCode, 0) << entry.path() << "\n" << replayed.err;
        EXPECT_NE(replayed.out.find("\"stateHash\""), std::string::npos) << replayed.out;
        ++played;
    }
    EXPECT_GT(played, 0);
}
}  // namespace
