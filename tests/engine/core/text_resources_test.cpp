/*
 * Covers reading named texts from the resource folder, reading arbitrary files under a size limit,
 * and writing files by way of a temporary and a rename. The later tests put several processes or
 * threads on the same target to check that a reader sees one whole version and that clean-up
 * spares writes still under way. The fixture points the static AppPaths at a temporary folder, and
 * clears it again afterwards.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/app_paths.hpp"
#include "engine/core/text_resources.hpp"
#include "tests/support/files.hpp"

namespace fs = std::filesystem;

namespace {
class TextResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = test_files::MakeTempFolder("text-test");
        fs::create_directories(folder / "res" / "sub");
        std::ofstream(folder / "res" / "dat.txt") << "[]\n";
        std::ofstream(folder / "res" / "sub" / "note.txt") << "note";
        // This file really exists beside the resource folder, so a name that climbs out with ".."
        // has something to find if it is not refused.
        std::ofstream(folder / "secret.txt") << "outside";
        AppPaths::SetResourceFolder(folder / "res");
    }
    void TearDown() override {
        // The setting outlives the fixture; left in place it would name a folder that is about to
        // be deleted.
        AppPaths::SetResourceFolder({});
        fs::remove_all(folder);
    }
    fs::path folder;
};

TEST_F(TextResourcesTest, LoadsByNameFromTheResourceFolder) {
    EXPECT_EQ(TextResources::Load("dat"), "[]\n");
    EXPECT_EQ(TextResources::Load("sub/note"), "note");
    EXPECT_EQ(TextResources::SourcePath("dat"), folder / "res" / "dat.txt");
}

TEST_F(TextResourcesTest, MissingOrUnsafeNamesGiveNothing) {
    // "sub" is a folder with no sub.txt beside it, and so gives nothing, just like a missing name.
    for (const char* name : {"missing", "", "../secret", "sub/../../secret", "/etc/hostname", "sub"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(TextResources::Load(name), std::nullopt);
    }
}

TEST_F(TextResourcesTest, AtomicWriteReplacesTheFileAndReportsWhyItCannot) {
    fs::path target = folder / "out.txt";
    ASSERT_TRUE(TextResources::WriteFileAtomically(target, "one"));
    // The second write goes over an existing file, which must be replaced whole and leave no
    // temporary behind.
    ASSERT_TRUE(TextResources::WriteFileAtomically(target, "two"));
    EXPECT_EQ(TextResources::ReadFile(target), "two");
    EXPECT_TRUE(TextResources::TemporariesOf(target).empty());

    std::string error;
    // Missing parent folders are not created; the write fails and the error names the path.
    EXPECT_FALSE(TextResources::WriteFileAtomically(folder / "no" / "such" / "dir.txt", "x", &error));
    EXPECT_NE(error.find("no/such"), std::string::npos);
    EXPECT_EQ(TextResources::ReadFile(folder / "absent.txt", &error), std::nullopt);
    EXPECT_NE(error.find("absent.txt"), std::string::npos);
}
TEST_F(TextResourcesTest, ReadsOnlyRegularFilesWithinTheLimitAndSaysWhichLimitWasHit) {
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Sizes of 16 and 17 sit on either side of the limit passed below: a file of exactly the limit
    // is read, one byte more is refused.
    std::ofstream(folder / "sixteen.txt") << std::string(16, 'x');
    std::ofstream(folder / "seventeen.txt") << std::string(17, 'x');
    struct Case {
        fs::path file;
        std::string says;  // empty: read
    };
    const Case cases[] = {
        {"/dev/zero", "/dev/zero is not a regular file (it is a character device)"},
        {fifo, fifo.string() + " is not a regular file (it is a FIFO)"},
        {folder / "res", (folder / "res").string() + " is a folder, not a file"},
        {folder / "seventeen.txt", (folder / "seventeen.txt").string() + " is larger than the 16 bytes limit"},
        {folder / "sixteen.txt", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        std::string error;
        std::optional<std::string> text = TextResources::ReadFile(c.file, &error, 16);
        if (c.says.empty()) {
            EXPECT_EQ(text, std::string(16, 'x'));
        } else {
            EXPECT_EQ(text, std::nullopt);
            // Searching backwards from position 0 can match only at the start, so this checks that
            // the error begins with the expected text.
            EXPECT_EQ(error.rfind(c.says, 0), 0u) << error;
        }
    }
    std::string error;
    // The type check applies with the default limit too. /dev/zero never ends, so reading it to
    // the end would not finish.
    EXPECT_EQ(TextResources::ReadFile("/dev/zero", &error), std::nullopt);
    EXPECT_EQ(TextResources::SizeText(TextResources::kLevelFileLimit), "64 MiB");
}

// The temporary names a write of "out.txt" may leave, and what start-up clean-up does with each.
TEST_F(TextResourcesTest, OnlyTheTemporaryFilesOfWritesThatCannotFinishAreRemoved) {
    const fs::path target = folder / "out.txt";
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    // Until it is waited for, an ended child keeps its process id as a zombie. Collecting it here
    // makes the id belong to no process.
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const std::string self = std::to_string(getpid());
    // A temporary is named after its target, then a process id, a number and ".tmp", with plain
    // "out.txt.tmp" accepted too. Names with one number, a letter, a minus sign or a further
    // ending do not match, and must survive because they may be someone else's files.
    const struct {
        std::string name;
        bool temporary;
        bool stale;
    } cases[] = {
        {"out.txt.tmp", true, true},                                 // the name earlier versions used
        {"out.txt." + std::to_string(gone) + ".3.tmp", true, true},  // its process has ended
        {"out.txt." + self + ".999999.tmp", true, true},             // this process holds no such write
        {"out.txt.1.0.tmp", true, false},                            // process 1 still runs
        {"out.txt.7.tmp", false, false},
        {"out.txt.x.1.tmp", false, false},
        {"out.txt.-5.1.tmp", false, false},
        {"out.txt.1.2.tmp.bak", false, false},
        {"other.txt.1.2.tmp", false, false},
        {"out.txt", false, false},
    };
    std::vector<fs::path> temporaries, stale;
    for (const auto& c : cases) {
        std::ofstream(folder / c.name) << "half";
        if (c.temporary) temporaries.push_back(folder / c.name);
        if (c.stale) stale.push_back(folder / c.name);
    }
    // Directory listings come in no fixed order and the vectors are compared element by element,
    // so the functions must return sorted paths.
    std::sort(temporaries.begin(), temporaries.end());
    std::sort(stale.begin(), stale.end());
    // Listing has to come first, since the next call deletes part of what it should find.
    EXPECT_EQ(TextResources::TemporariesOf(target), temporaries);
    EXPECT_EQ(TextResources::RemoveStaleTemporaries(target), stale);
    for (const auto& c : cases) EXPECT_EQ(fs::exists(folder / c.name), !c.stale) << c.name;
    // A second pass finds nothing, although the file of process 1 is still there: it is a
    // temporary but not a stale one.
    EXPECT_TRUE(TextResources::RemoveStaleTemporaries(target).empty());
}

// Two game processes saving one data folder: every read between their saves and the file they leave
// hold the whole text of one of them, and every save succeeds.
TEST_F(TextResourcesTest, TwoProcessesSavingOneFileAtOnceLeaveTheWholeTextOfOne) {
    const fs::path target = folder / "settings.json";
    // The texts differ in both letter and length, so a mixture or a cut-off version equals
    // neither.
    const std::string texts[2] = {std::string(300 * 1024, 'a') + "\n", std::string(200 * 1024, 'b') + "\n"};
    // The reader starts at once; without a first version it could find no file and count that as
    // torn.
    ASSERT_TRUE(TextResources::WriteFileAtomically(target, texts[1]));
    constexpr int kSaves = 150;
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            int failed = 0;
            for (int save = 0; save < kSaves; ++save)
                failed += TextResources::WriteFileAtomically(target, texts[w]) ? 0 : 1;
            _exit(failed == 0 ? 0 : 1);
        }
    }
    // A status of -1 marks a writer that has not been collected yet, so each one lowers running
    // only once.
    int torn = 0, running = 2, status[2] = {-1, -1};
    while (running > 0) {
        const std::string text = TextResources::ReadFile(target).value_or("");
        torn += text == texts[0] || text == texts[1] ? 0 : 1;
        // WNOHANG makes waitpid return 0 while the writer is still running, so the loop goes back
        // to reading instead of waiting.
        for (int w = 0; w < 2; ++w)
            if (status[w] == -1 && waitpid(writers[w], &status[w], WNOHANG) == writers[w]) --running;
    }
    EXPECT_EQ(torn, 0);
    for (int w = 0; w < 2; ++w) EXPECT_TRUE(WIFEXITED(status[w]) && WEXITSTATUS(status[w]) == 0) << "writer " << w;
    const std::string left = TextResources::ReadFile(target).value_or("");
    EXPECT_TRUE(left == texts[0] || left == texts[1]);
    EXPECT_TRUE(TextResources::TemporariesOf(target).empty());
}

// Threads of one process share its id: a clean-up running beside their saves leaves their files be.
TEST_F(TextResourcesTest, ACleanUpBesideSavesOfThisProcessRemovesNoneOfTheirFiles) {
    const fs::path target = folder / "dat.txt";
    const std::string texts[2] = {std::string(100 * 1024, 'a'), std::string(150 * 1024, 'b')};
    constexpr int kSaves = 100;
    // The counters are shared between threads and so are atomic. writing starts at 2, one for each
    // saving thread, and the clean-up loop runs until it reaches 0.
    std::atomic<int> failed = 0, writing = 2, removed = 0;
    std::vector<std::thread> threads;
    // Each thread captures its own copy of the text, while the counters and target are shared by
    // reference.
    for (const std::string& text : texts)
        threads.emplace_back([&, text] {
            for (int save = 0; save < kSaves; ++save)
                failed += TextResources::WriteFileAtomically(target, text) ? 0 : 1;
            --writing;
        });
    // If clean-up took a live temporary for a stale one, it would show in removed, and the save
    // that lost its file could fail at the rename.
    threads.emplace_back([&] {
        while (writing > 0) removed += static_cast<int>(TextResources::RemoveStaleTemporaries(target).size());
    });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(removed, 0);
    const std::string left = TextResources::ReadFile(target).value_or("");
    EXPECT_TRUE(left == texts[0] || left == texts[1]);
    EXPECT_TRUE(TextResources::TemporariesOf(target).empty());
}
}  // namespace
