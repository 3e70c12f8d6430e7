#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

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
}  // namespace
