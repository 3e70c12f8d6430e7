#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>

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
        std::ofstream(folder / "secret.txt") << "outside";
        AppPaths::SetResourceFolder(folder / "res");
    }
    void TearDown() override {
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
    for (const char* name : {"missing", "", "../secret", "sub/../../secret", "/etc/hostname", "sub"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(TextResources::Load(name), std::nullopt);
    }
}

TEST_F(TextResourcesTest, AtomicWriteReplacesTheFileAndReportsWhyItCannot) {
    fs::path target = folder / "out.txt";
    ASSERT_TRUE(TextResources::WriteFileAtomically(target, "one"));
    ASSERT_TRUE(TextResources::WriteFileAtomically(target, "two"));
    EXPECT_EQ(TextResources::ReadFile(target), "two");
    EXPECT_FALSE(fs::exists(TextResources::TemporaryPathFor(target)));

    std::string error;
    EXPECT_FALSE(TextResources::WriteFileAtomically(folder / "no" / "such" / "dir.txt", "x", &error));
    EXPECT_NE(error.find("no/such"), std::string::npos);
    EXPECT_EQ(TextResources::ReadFile(folder / "absent.txt", &error), std::nullopt);
    EXPECT_NE(error.find("absent.txt"), std::string::npos);
}
TEST_F(TextResourcesTest, ReadsOnlyRegularFilesWithinTheLimitAndSaysWhichLimitWasHit) {
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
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
            EXPECT_EQ(error.rfind(c.says, 0), 0u) << error;
        }
    }
    std::string error;
    EXPECT_EQ(TextResources::ReadFile("/dev/zero", &error), std::nullopt);
    EXPECT_EQ(TextResources::SizeText(TextResources::kLevelFileLimit), "64 MiB");
}

TEST_F(TextResourcesTest, AStaleTemporaryFileIsRemovedOnRequest) {
    const fs::path target = folder / "out.txt";
    EXPECT_FALSE(TextResources::RemoveStaleTemporary(target));
    std::ofstream(TextResources::TemporaryPathFor(target)) << "half";
    EXPECT_TRUE(TextResources::RemoveStaleTemporary(target));
    EXPECT_FALSE(fs::exists(TextResources::TemporaryPathFor(target)));
}
}  // namespace
