#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>

#include "engine/core/app_paths.hpp"
#include "tests/support/files.hpp"

namespace fs = std::filesystem;

namespace {
class AppPathsTest : public ::testing::Test {
protected:
    void SetUp() override { folder = test_files::MakeTempFolder("paths-test"); }
    void TearDown() override {
        AppPaths::SetDataFolder({});
        AppPaths::SetResourceFolder({});
        fs::remove_all(folder);
    }
    fs::path folder;
};

TEST_F(AppPathsTest, DataFolderFollowsXdgThenHomeAndIsCreated) {
    struct Case {
        const char* xdg;  // nullptr: unset
        fs::path expected;
    };
    const Case cases[] = {
        {"", folder / ".local/share/tank-battle"},
        {nullptr, folder / ".local/share/tank-battle"},
        {"relative/dir", folder / ".local/share/tank-battle"},  // relative XDG values are invalid
        {"XDG", folder / "xdg/tank-battle"},
    };
    setenv("HOME", folder.c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        if (!c.xdg) unsetenv("XDG_DATA_HOME");
        else if (std::string(c.xdg) == "XDG") setenv("XDG_DATA_HOME", (folder / "xdg").c_str(), 1);
        else setenv("XDG_DATA_HOME", c.xdg, 1);
        EXPECT_EQ(AppPaths::DataFolder(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

TEST_F(AppPathsTest, OverridesWinAndAnEmptyOverrideRestoresTheDefault) {
    AppPaths::SetDataFolder(folder / "given" / "deeper");
    EXPECT_EQ(AppPaths::DataFolder(), folder / "given" / "deeper");
    EXPECT_TRUE(fs::is_directory(folder / "given" / "deeper"));

    EXPECT_EQ(AppPaths::ResourceFolder(), fs::path(TB_DATA_DIR));
    AppPaths::SetResourceFolder(folder);
    EXPECT_EQ(AppPaths::ResourceFolder(), folder);
    AppPaths::SetResourceFolder({});
    EXPECT_EQ(AppPaths::ResourceFolder(), fs::path(TB_DATA_DIR));
}
}  // namespace
