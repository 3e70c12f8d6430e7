/*
 * Runs the level rating command both ways: as a child process of the built game for a real rating,
 * and as a direct call to RunRateCommand for the errors. The direct calls pin the exit codes, 2
 * for a bad command line and 1 for a level file that cannot be read.
 */
#include "app/rate_command.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace {
namespace fs = std::filesystem;

TEST(RateCommandTest, PlaysTheLevelsOverTheSeedsAndPrintsARowEach) {
    // The process id keeps test processes running at the same time from sharing a plot file.
    const fs::path plot = fs::temp_directory_path() / ("tb-rate-" + std::to_string(::getpid()) + ".png");
    const std::string command = std::string(TB_GAME_EXE) + " levels rate --seeds 2 --jobs 2 --only 1-2 --plot " +
                                plot.string() + " 2>/dev/null";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    const int status = pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    // The leading newline ties the match to the start of a table row: level 1, then its 2 runs,
    // one per seed.
    EXPECT_NE(out.find("\n| 1 | 2 | "), std::string::npos) << out;
    EXPECT_NE(out.find("\n| 2 | 2 | "), std::string::npos) << out;
    EXPECT_EQ(out.find("\n| 3 |"), std::string::npos) << "only the levels asked for";
    EXPECT_GT(fs::file_size(plot), 1000u);
    fs::remove(plot);
}

TEST(RateCommandTest, ABadCommandLineIsAUsageError) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--seeds", "0"}, {"--seeds"}, {"--jobs", "x"}, {"--only", "9-3"}, {"--fast"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(RunRateCommand(args, out, err), 2) << args[0];
        EXPECT_NE(err.str().find("levels rate"), std::string::npos);
        // Usage errors go to the error stream alone, so output piped elsewhere stays empty.
        EXPECT_TRUE(out.str().empty());
    }
}

TEST(RateCommandTest, AnUnreadableLevelFileIsReported) {
    std::ostringstream out, err;
    EXPECT_EQ(RunRateCommand({"--levels", "/nonexistent/levels.txt"}, out, err), 1);
    EXPECT_NE(err.str().find("/nonexistent/levels.txt"), std::string::npos) << err.str();
}
}  // namespace
