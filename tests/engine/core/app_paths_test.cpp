/*
 * Checks where the game keeps its data and finds its resources. Without an override the data
 * folder comes from the environment, XDG_DATA_HOME first and then HOME, and asking for it also
 * creates it. Overrides are shared by the whole process, so each test works in a temporary folder
 * and clears them afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>

#include "engine/core/app_paths.hpp"
#include "tests/support/files.hpp"
#include "tests/support/scoped_env.hpp"

namespace fs = std::filesystem;

namespace {
class AppPathsTest : public ::testing::Test {
protected:
    void SetUp() override { folder = test_files::MakeTempFolder("paths-test"); }
    // Clears both overrides before deleting the folder; otherwise a later test would still be
    // pointed at a path that is gone.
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
    ScopedEnv home("HOME", folder.c_str());
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        // "XDG" is a marker for an absolute path inside the temporary folder, which is known only
        // at run time. The other values are set as they stand, with nullptr unsetting the
        // variable.
        if (c.xdg && std::string(c.xdg) == "XDG") xdg.Set((folder / "xdg").c_str());
        else xdg.Set(c.xdg);
        EXPECT_EQ(AppPaths::DataFolder(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

TEST_F(AppPathsTest, OverridesWinAndAnEmptyOverrideRestoresTheDefault) {
    // Neither level exists yet, so the missing parent has to be created too.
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
