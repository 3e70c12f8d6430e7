/*
 * Exercises saving and loading of typed settings through PlayerPrefs, with most attention on files
 * that are damaged, refused or half written. PlayerPrefs is called statically, so its values live
 * outside the fixture and a test has to call Load on its own folder before it reads or sets
 * anything. A typical test puts bytes on disk, calls Load, then compares the getters, the captured
 * log and the files left in the folder. Values just set are also in memory, so a check on what was
 * stored goes through Reload first.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "engine/core/debug.hpp"
#include "engine/core/player_prefs.hpp"
#include "engine/core/text_resources.hpp"
#include "tests/support/files.hpp"
#include "tests/support/unprivileged.hpp"

namespace fs = std::filesystem;

namespace {
using test_files::ReadAll;

// The unnamed stream is destroyed at the end of the statement, which flushes and closes it, so the
// text is on disk before the next call reads it.
void WriteAll(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = test_files::MakeTempFolder("prefs-test");
        file = folder / "settings.json";
    }
    void TearDown() override { fs::remove_all(folder); }
    // Loads another folder and back, so values come from the file and not from memory.
    void Reload() {
        PlayerPrefs::Load(folder / "elsewhere");
        PlayerPrefs::Load(folder);
    }
    fs::path folder;
    fs::path file;
};

TEST_F(PlayerPrefsTest, EachTypeSurvivesASaveAndKeepsItsType) {
    PlayerPrefs::Load(folder);
    PlayerPrefs::SetInt("CurrentLevel", 7);
    // Neither 10/7 nor 0.1 has an exact binary form, and the checks below use exact equality. The
    // file must carry enough digits to give back the same float: 1.42857 in place of 10/7 would
    // fail.
    PlayerPrefs::SetFloat("BaseTimeScale", 10.0f / 7.0f);
    PlayerPrefs::SetFloat("Tiny", 0.1f);
    // The value is JSON itself, so its quotes have to be escaped inside settings.json and come
    // back unchanged.
    PlayerPrefs::SetString("Level 1 Star", R"({"Level":1,"Star1":true})");
    ASSERT_TRUE(PlayerPrefs::Save());
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("BaseTimeScale"), 10.0f / 7.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Tiny"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("Level 1 Star"), R"({"Level":1,"Star1":true})");
    // A key read as another type than it was stored with gives the default.
    EXPECT_EQ(PlayerPrefs::GetInt("BaseTimeScale", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("CurrentLevel", "none"), "none");
}

TEST_F(PlayerPrefsTest, MissingKeysGiveDefaultsAndDeletionsArePersisted) {
    PlayerPrefs::Load(folder);
    EXPECT_EQ(PlayerPrefs::GetInt("tut"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("tut", 3), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("BaseTimeScale", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("x", "d"), "d");
    EXPECT_FALSE(PlayerPrefs::HasKey("tut"));
    PlayerPrefs::SetInt("tut", 1);
    PlayerPrefs::SetInt("Sound", 1);
    // An empty string counts as a stored value, so HasKey is true for it although the key holds no
    // text.
    PlayerPrefs::SetString("RateUs", "");
    EXPECT_TRUE(PlayerPrefs::HasKey("tut"));
    EXPECT_TRUE(PlayerPrefs::HasKey("RateUs"));
    PlayerPrefs::DeleteKey("tut");
    PlayerPrefs::Save();
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("tut"));
    EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 1);
    PlayerPrefs::DeleteAll();
    // Sound is in the file saved above. Unless the emptied set is written by now, Reload would
    // bring the key back.
    PlayerPrefs::Shutdown();
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("Sound"));
}

TEST_F(PlayerPrefsTest, ShutdownWritesPendingChanges) {
    PlayerPrefs::Load(folder);
    PlayerPrefs::SetInt("OpenGameCount", 4);
    // SetInt leaves the disk untouched; the file first appears when Shutdown writes the pending
    // change.
    EXPECT_FALSE(fs::exists(file));
    PlayerPrefs::Shutdown();
    ASSERT_TRUE(fs::exists(file));
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("OpenGameCount"), 4);
}

// One bad value is enough to reject the whole file. Its bytes move to settings.json.corrupt, the
// getters fall back to their defaults, and the freed name lets the next Save start a new
// settings.json.
TEST_F(PlayerPrefsTest, AFileThatIsReadButDoesNotParseIsSetAsideWithOneWarningAndPlayGoesOn) {
    const char* cases[] = {
        "{\"int\": {\"CurrentLevel\": 3",            // cut short
        "[1, 2, 3]",                                 // not an object
        "{\"int\": {\"CurrentLevel\": \"three\"}}",  // wrong type
        "{\"int\": {\"CurrentLevel\": 99999999999}}",
        "\xff\xfe garbage",
        "{\"float\": {\"BaseTimeScale\": 1e999}}",  // beyond a double: the reader cannot take it
    };
    // The fourth text is well-formed JSON, but 99999999999 is above 2147483647, the largest 32-bit
    // int, so it is treated as corrupt and not cut down to fit.
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // A settings.json.corrupt left by the previous case would keep its name, and this case's
        // file would then be set aside under a different one.
        fs::remove_all(folder);
        fs::create_directories(folder);
        WriteAll(file, text);
        LogCapture log;
        PlayerPrefs::Load(folder);
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel", 1), 1);
        ASSERT_EQ(log.CountLevel(LogLevel::Warning), 1);
        EXPECT_NE(log.Entries()[0].text.find((folder / "settings.json.corrupt").string()), std::string::npos);
        EXPECT_EQ(ReadAll(folder / "settings.json.corrupt"), text);
        EXPECT_FALSE(fs::exists(file));
        PlayerPrefs::SetInt("CurrentLevel", 2);
        EXPECT_TRUE(PlayerPrefs::Save());
        Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 2);
    }
}

TEST_F(PlayerPrefsTest, ASecondCorruptFileDoesNotReplaceTheFirstOneSetAside) {
    WriteAll(folder / "settings.json.corrupt", "first");
    WriteAll(file, "second");
    PlayerPrefs::Load(folder);
    EXPECT_EQ(ReadAll(folder / "settings.json.corrupt"), "first");
    EXPECT_EQ(ReadAll(folder / "settings.json.corrupt.1"), "second");
}

TEST_F(PlayerPrefsTest, AStaleTemporaryFileFromACrashLeavesTheOldSettingsInForceAndIsRemovedAtTheNextStart) {
    PlayerPrefs::Load(folder);
    PlayerPrefs::SetInt("CurrentLevel", 5);
    PlayerPrefs::Save();
    // A crash after writing half of the next version and before the rename.
    WriteAll(folder / "settings.json.tmp", "{\"int\": {\"CurrentLev");
    // The second Load inside Reload does two things checked here: it takes 5 from the complete
    // settings.json, and it deletes the half-written temporary.
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 5);
    EXPECT_FALSE(fs::exists(folder / "settings.json.tmp"));
    PlayerPrefs::SetInt("CurrentLevel", 6);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(TextResources::TemporariesOf(file).empty());
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 6);
}

TEST_F(PlayerPrefsTest, AWriteThatFailsBeforeTheRenameKeepsTheOldFileAndTheChangesPending) {
    PlayerPrefs::Load(folder);
    PlayerPrefs::SetInt("CurrentLevel", 5);
    PlayerPrefs::Save();
    const std::string before = ReadAll(file);

    // In a child process whose file-size limit makes the disk "fill up" while writing.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Passing the file-size limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored the write fails with an error instead, and Save can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        // Sixteen bytes is far below the 4096 characters stored next, so the write must fail. The
        // limit binds the child alone, and the parent can go on writing.
        rlimit limit{16, 16};
        setrlimit(RLIMIT_FSIZE, &limit);
        LogCapture log;
        PlayerPrefs::SetString("Level 1 Star", std::string(4096, 'x'));
        bool saved = PlayerPrefs::Save();
        bool reported = log.CountLevel(LogLevel::Error) == 1;
        bool stillPending = PlayerPrefs::GetString("Level 1 Star").size() == 4096;
        // The verdict travels as an exit code because a failed expectation in the child would not
        // reach the parent's test result. _exit also skips the exit handlers and static
        // destructors copied from the parent.
        _exit(!saved && reported && stillPending ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadAll(file), before);
    EXPECT_TRUE(TextResources::TemporariesOf(file).empty());
    // The parent still has 5 in memory from before the fork, so only a fresh load shows that the
    // file holds it.
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 5);
}

TEST_F(PlayerPrefsTest, AFloatBeyondItsRangeIsRefusedOnReadAndNothingUnreadableIsEverWritten) {
    // 1e39 reads as a double but not as a float; once it was saved as null and the next start threw
    // the whole file away.
    WriteAll(file, R"({"float": {"BaseTimeScale": 1e39, "Tiny": 0.5}, "int": {"CurrentLevel": 9}})");
    LogCapture log;
    PlayerPrefs::Load(folder);
    // The largest float is about 3.4e38, so 1e39 is refused. Here only the offending key is
    // dropped; Tiny and CurrentLevel from the same file are kept.
    EXPECT_EQ(PlayerPrefs::GetFloat("BaseTimeScale", 1.f), 1.f);
    EXPECT_FALSE(PlayerPrefs::HasKey("BaseTimeScale"));
    EXPECT_EQ(PlayerPrefs::GetFloat("Tiny"), 0.5f);
    EXPECT_EQ(log.CountContaining("\"BaseTimeScale\": 1e+39 is beyond the range of a float"), 1);
    // SetFloat ignores infinities and NaN, so the earlier 0.5 stays. JSON has no number for these
    // values.
    for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
        PlayerPrefs::SetFloat("Tiny", bad);
        EXPECT_EQ(PlayerPrefs::GetFloat("Tiny"), 0.5f);
    }
    PlayerPrefs::SetInt("CurrentLevel", 10);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The load above logged its complaint about 1e39; clearing it makes the count below cover the
    // reload alone.
    log.Clear();
    Reload();
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 10);
    EXPECT_EQ(PlayerPrefs::GetFloat("Tiny"), 0.5f);
    EXPECT_FALSE(fs::exists(folder / "settings.json.corrupt"));
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeReadIsLeftAloneAndNeverSavedOver) {
    struct Case {
        const char* name;
        std::function<void()> make;
        std::string says;
    };
    const std::string progress = R"({"int": {"CurrentLevel": 12}})";
    // Opening a FIFO to read normally blocks until a writer appears, so its type has to be found
    // out first. In the last case the padding alone is 1 MiB, and the valid JSON before it pushes
    // the file over the limit.
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "is not a regular file (it is a FIFO)"},
        {"a folder", [&] { fs::create_directory(file); }, "is a folder"},
        {"over the size limit", [&] { WriteAll(file, progress + std::string(1 << 20, ' ')); }, "1 MiB limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        c.make();
        const fs::file_type kind = fs::status(file).type();
        LogCapture log;
        PlayerPrefs::Load(folder);
        EXPECT_EQ(log.CountContaining(c.says), 1);
        EXPECT_EQ(log.CountContaining("left as it is"), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel", 1), 1);
        PlayerPrefs::SetInt("CurrentLevel", 2);
        EXPECT_FALSE(PlayerPrefs::Save());
        // The second Save fails as well, yet the log still holds a single "were not saved" entry.
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_EQ(log.CountContaining("were not saved"), 1);
        // The change to 2 is still pending here; switching folders must not write it over the file
        // either.
        PlayerPrefs::Load(folder / "elsewhere");
        EXPECT_EQ(fs::status(file).type(), kind);
        // The one entry is settings.json itself, so there is no corrupt copy, no temporary and no
        // "elsewhere" folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "nothing set aside";
    }
}

TEST_F(PlayerPrefsTest, AFileWithoutReadPermissionKeepsThePlayersProgress) {
    WriteAll(file, R"({"int": {"CurrentLevel": 12}})");
    fs::permissions(file, fs::perms::none);
    // With the folder open to everyone, the unprivileged user could rename or replace the file.
    // What protects the progress is therefore the refusal in Save and not the folder's
    // permissions.
    fs::permissions(folder, fs::perms::all);
    // Root can read a file whatever its permission bits say, so the load has to run without
    // privileges for the denial to happen.
    EXPECT_EQ(test_files::RunUnprivileged([&] {
                  LogCapture log;
                  PlayerPrefs::Load(folder);
                  PlayerPrefs::SetInt("CurrentLevel", 1);
                  bool refused = !PlayerPrefs::Save() && log.CountContaining("Permission denied") == 1;
                  return refused ? 0 : 1;
              }),
              0);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadAll(file), R"({"int": {"CurrentLevel": 12}})");
    EXPECT_FALSE(fs::exists(folder / "settings.json.corrupt"));
}
}  // namespace
