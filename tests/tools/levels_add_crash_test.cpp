#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "content/content.hpp"
#include "engine/core/app_paths.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/text_resources.hpp"
#include "game/core/game_system.hpp"
#include "game/core/scene_data_conveter.hpp"
#include "tests/support/files.hpp"
#include "tests/support/killed_child.hpp"
#include "tools/levels_command.hpp"

namespace fs = std::filesystem;

namespace {
using test_files::ReadAll;

std::string FileText(const std::vector<SceneData>& levels) {
    return GameSystem::SceneListConverter().createJSONText(levels) + "\n";
}

// Level files made of the shipped levels, as `levels add` writes them.
class LevelsAddCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterContent();
        folder = test_files::MakeTempFolder("levels-crash");
        levelFile = folder / "dat.txt";
        shipped = *GameSystem::SceneListConverter().getObjectfromText(ReadAll(AppPaths::ResourceFolder() / "dat.txt"));
    }
    void TearDown() override {
        GameSystem::UseLevelFile({});
        fs::remove_all(folder);
    }
    // The first `count` shipped levels, then copies of level 1 numbered on from there.
    std::vector<SceneData> Levels(int count) const {
        std::vector<SceneData> levels;
        for (int n = 1; n <= count; ++n) levels.push_back(Level(n));
        return levels;
    }
    SceneData Level(int number) const {
        if (number <= static_cast<int>(shipped.size())) return shipped[number - 1];
        SceneData copy = shipped[0];
        copy.Level = number;
        return copy;
    }
    // The record file of level `number`, written when it is not there yet. Only the test itself
    // writes records: a child killed while writing one would leave it half-written.
    fs::path Record(int number) const {
        const fs::path record = folder / ("level-" + std::to_string(number) + ".json");
        if (!fs::exists(record)) std::ofstream(record) << SceneDataConveter().createJSONText(Level(number));
        return record;
    }
    int Add(const fs::path& record, std::ostream& out, std::ostream& err) const {
        return RunLevelsCommand({"add", record.string(), "--levels", levelFile.string()}, out, err);
    }
    Engine engine;
    fs::path folder;
    fs::path levelFile;
    std::vector<SceneData> shipped;
};

TEST_F(LevelsAddCrashTest, AnAddKilledAtAnyMomentLeavesTheOldOrTheNewLevelFile) {
    constexpr int kKills = 60, kStart = 3, kMostAdds = 40;
    std::vector<fs::path> records;
    for (int level = kStart + 1; level <= kStart + kMostAdds; ++level) records.push_back(Record(level));
    std::map<size_t, std::string> expected;
    const auto ExpectedText = [&](size_t count) -> const std::string& {
        auto [it, added] = expected.try_emplace(count);
        if (added) it->second = FileText(Levels(static_cast<int>(count)));
        return it->second;
    };
    std::mt19937 random(18);
    std::uniform_int_distribution<int> delayMicroseconds(0, 8000);
    int killedInsideAWrite = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        std::ofstream(levelFile, std::ios::trunc) << ExpectedText(kStart);
        const auto delay = std::chrono::microseconds(delayMicroseconds(random));
        ASSERT_TRUE(test_files::KillWhileSaving(
            [&](int pass) {
                std::ostringstream quiet;
                if (pass < kMostAdds) Add(records[pass], quiet, quiet);
            },
            delay));
        killedInsideAWrite += TextResources::TemporariesOf(levelFile).empty() ? 0 : 1;

        const std::string text = ReadAll(levelFile);
        std::optional<std::vector<SceneData>> levels;
        ASSERT_NO_THROW(levels = GameSystem::SceneListConverter().getObjectfromText(text));
        ASSERT_TRUE(levels);
        ASSERT_GT(levels->size(), static_cast<size_t>(kStart));
        EXPECT_EQ(text, ExpectedText(levels->size()));

        // The next add clears what the killed one left and goes on from the file as it is.
        std::ostringstream out, err;
        EXPECT_EQ(Add(Record(static_cast<int>(levels->size()) + 1), out, err), 0) << err.str();
        EXPECT_EQ(ReadAll(levelFile), ExpectedText(levels->size() + 1));
        EXPECT_TRUE(TextResources::TemporariesOf(levelFile).empty());
    }
    // Where the kills landed depends on the machine's load, so it is reported rather than checked.
    RecordProperty("killed_inside_a_write", killedInsideAWrite);
}

// Authors adding levels to one file at once: each add reads the file as the one before it left it, so
// every level is kept, in level order.
TEST_F(LevelsAddCrashTest, AddsRunningAtOnceKeepEveryLevel) {
    constexpr int kStart = 3, kWriters = 4, kAddsEach = 5;
    std::vector<fs::path> records;
    for (int level = kStart + 1; level <= kStart + kWriters * kAddsEach; ++level) records.push_back(Record(level));
    std::ofstream(levelFile, std::ios::trunc) << FileText(Levels(kStart));
    std::vector<pid_t> writers;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int failed = 0;
            for (int add = 0; add < kAddsEach; ++add) {
                std::ostringstream quiet;
                failed += Add(records[add * kWriters + w], quiet, quiet) == 0 ? 0 : 1;
            }
            _exit(failed == 0 ? 0 : 1);
        }
        writers.push_back(child);
    }
    for (pid_t child : writers) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::optional<std::vector<SceneData>> levels =
        GameSystem::SceneListConverter().getObjectfromText(ReadAll(levelFile));
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->size(), static_cast<size_t>(kStart + kWriters * kAddsEach));
    EXPECT_TRUE(ReadAll(levelFile) == FileText(Levels(kStart + kWriters * kAddsEach)));
    EXPECT_TRUE(TextResources::TemporariesOf(levelFile).empty());
}

// For every length of a cut-off level file: `levels add` refuses it, says where it breaks off and
// leaves it as it is, unless the cut leaves the whole list (or nothing at all, a file yet to start).
TEST_F(LevelsAddCrashTest, EveryTruncationOfARealLevelFileIsRefusedByAddAndLeftAsItIs) {
    const std::string whole = FileText(Levels(1));
    for (size_t length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE("length " + std::to_string(length));
        const std::string cut = whole.substr(0, length);
        fs::remove(levelFile);
        std::ofstream(levelFile) << cut;
        std::ostringstream out, err;
        const int exitCode = Add(Record(2), out, err);
        if (cut.empty() || nlohmann::json::accept(cut)) {
            EXPECT_EQ(exitCode, 0) << err.str();
            EXPECT_EQ(ReadAll(levelFile), cut.empty() ? FileText({Level(2)}) : FileText(Levels(2)));
            continue;
        }
        EXPECT_EQ(exitCode, 1);
        EXPECT_NE(err.str().find(levelFile.string() + ": line 1, column "), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("fix it first"), std::string::npos) << err.str();
        EXPECT_EQ(ReadAll(levelFile), cut);
        EXPECT_TRUE(TextResources::TemporariesOf(levelFile).empty());
    }
}
}  // namespace
