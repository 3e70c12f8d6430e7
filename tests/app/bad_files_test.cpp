/*
 * Runs the game with unusable inputs and output paths, then checks the exit code, the message on
 * stderr and what is left on disk. Each test gets its own temporary folder, made before it and
 * removed after it; the fixture's helpers put files there and return their paths for use on the
 * command line.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/text_resources.hpp"
#include "tests/support/files.hpp"
#include "tests/support/game_run.hpp"
#include "tests/support/unprivileged.hpp"

namespace fs = std::filesystem;

namespace {
using test_files::GameRun;
using test_files::RunGame;

class BadFilesTest : public ::testing::Test {
protected:
    void SetUp() override { folder = test_files::MakeTempFolder("bad-files"); }
    void TearDown() override { fs::remove_all(folder); }
    // The unnamed stream closes at the end of its statement, so the text is written out before the
    // path is handed to the game.
    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name) << text;
        return folder / name;
    }
    // Opening a FIFO for plain reading blocks until a writer appears, so a game that skipped the
    // file type check would hang on this path.
    fs::path Fifo(const std::string& name) {
        mkfifo((folder / name).c_str(), 0600);
        return folder / name;
    }
    fs::path folder;
};

// Each bad input ends the run at once with its exit code and a line that says what is wrong.
TEST_F(BadFilesTest, ARunGivenBadFilesOrOptionsSaysWhyAndExitsNonZero) {
    struct Case {
        std::string args;
        int exitCode;
        std::string says;
    };
    // Exit code 1 goes with files that cannot be read or written, 2 with a malformed command line.
    // In huge.txt, 1e999 is beyond the range of a double, and column 22 is where that number
    // starts, counting from 1.
    const Case cases[] = {
        {"--level 1 --levels /dev/zero", 1, "/dev/zero is not a regular file (it is a character device)"},
        {"--level 1 --levels " + Fifo("levels.fifo").string(), 1, "is not a regular file (it is a FIFO)"},
        {"--level 1 --levels " + Write("huge.txt", "[{\"Level\": 1, \"Map\": 1e999}]").string(), 1,
         "line 1, column 22: number overflow parsing '1e999'"},
        {"--level 1 --frames 3 --log /dev/full", 1,
         "the log file '/dev/full' could not be written: No space left on device"},
        {"--frames 3 --log " + (folder / "no" / "run.log").string(), 1, "cannot write the log file"},
        {"--frames 3 --log ''", 2, "option --log needs a value, not an empty one"},
        {"--seed 1 --screenshot --frames 3", 2, "option --screenshot needs a value, not the option '--frames'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        GameRun run = RunGame(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

TEST_F(BadFilesTest, AnOptionMissingItsValueDoesNotTakeTheNextOptionForIt) {
    const fs::path cwd = fs::current_path();
    // If --headless were taken as the log file's name, the relative path would land in the
    // temporary folder, where the last check looks for it. The old working directory is restored
    // before any expectation runs.
    fs::current_path(folder);
    GameRun run = RunGame("--level 1 --frames 3 --log --headless");
    fs::current_path(cwd);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("option --log needs a value, not the option '--headless'"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(folder / "--headless"));
}

TEST_F(BadFilesTest, ARunWhoseProgressCouldNotBeSavedSaysSoAndExitsNonZero) {
    // Settings that cannot be read are never saved over; the bot's win on level 1 is not stored.
    const fs::path data = folder / "fifo-data";
    fs::create_directories(data);
    mkfifo((data / "settings.json").c_str(), 0600);
    GameRun run = RunGame("--autoplay --level 1 --seed 1", data);
    // The win is still reported on stdout; the exit code and stderr carry the news of the lost
    // save.
    EXPECT_NE(run.out.find("\"state\":\"Win\""), std::string::npos) << run.out;
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("settings and progress could not be saved"), std::string::npos) << run.err;
    // Saving by renaming a new file over the old one would turn this path into a regular file, so
    // the type check catches that too.
    EXPECT_TRUE(fs::is_fifo(data / "settings.json"));
}

TEST_F(BadFilesTest, AReadOnlyDataFolderKeepsTheOldSettingsAndTheRunSaysSo) {
    const fs::path data = folder / "read-only";
    fs::create_directories(data);
    const std::string before = R"({"int": {"CurrentLevel": 4, "isBaseTimeScaleLoaded": 1}})";
    Write("read-only/settings.json", before);
    // Others may pass through the outer folder but not list it. The data folder adds read
    // permission for them but no write, so its settings can be reached while no file can be
    // created or replaced there.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::others_exec);
    fs::permissions(data, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    // Permission bits do not stop root, hence the unprivileged run. The lambda folds its three
    // checks into one result, 0 when all hold, which is tested below.
    int result = test_files::RunUnprivileged([&] {
        GameRun run = RunGame("--autoplay --level 1 --seed 1", data);
        bool won = run.out.find("\"state\":\"Win\"") != std::string::npos;
        bool said = run.err.find("could not be saved") != std::string::npos;
        return won && said && run.exitCode == 1 ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(test_files::ReadAll(data / "settings.json"), before);
    EXPECT_TRUE(TextResources::TemporariesOf(data / "settings.json").empty());
}

TEST_F(BadFilesTest, ControlCharactersFromALevelFileReachStderrEscaped) {
    const fs::path levels =
        Write("levels.txt", R"([{"Level": 1, "LevelData": {"Grid": [{"prefabPath": "Prefabs/\u001b[2J\u009bX",)"
                            R"( "transform": {"position": {"x": 0, "y": 0, "z": 0}}}]}}])");
    GameRun run = RunGame("--level 1 --frames 2 --levels " + levels.string());
    EXPECT_NE(run.err.find("Item path error: Prefabs/\\x1b[2J\\u009bX"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
}
}  // namespace
