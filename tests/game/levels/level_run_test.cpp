// Every shipped level played to its end by the autoplay bot in the built game, headless and with a
// fixed seed, one test case per level so that a parallel test run spreads them over the cores.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/app_paths.hpp"

namespace {
namespace fs = std::filesystem;

// Level numbers of the shipped level file, in file order; empty when it cannot be read (a test
// below then says so).
std::vector<int> ShippedLevels() {
    std::vector<int> levels;
    std::ifstream file(AppPaths::ResourceFolder() / "dat.txt");
    nlohmann::json list = nlohmann::json::parse(file, nullptr, false);
    if (!list.is_array()) return levels;
    for (const nlohmann::json& level : list)
        if (level.is_object() && level.value("Level", 0) > 0) levels.push_back(level["Level"].get<int>());
    return levels;
}

// The game is built into the same folder as this test program.
fs::path GameProgram() { return fs::read_symlink("/proc/self/exe").parent_path() / "tank-battle"; }

struct BotRun {
    int exitCode = -1;
    std::string lastLine;
    std::vector<std::string> errorLines;
};

// Plays `level` with the bot in a scratch data folder; its log is read back for error lines.
BotRun PlayWithTheBot(int level) {
    char pattern[] = "/tmp/level-run-XXXXXX";
    const fs::path folder = mkdtemp(pattern);
    const fs::path log = folder / "run.log";
    const std::string command = "'" + GameProgram().string() + "' --headless --autoplay --mute --seed 1 --level " +
                                std::to_string(level) + " --data-dir '" + (folder / "data").string() + "' --log '" +
                                log.string() + "' 2>/dev/null";
    BotRun run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        std::string out;
        while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
        const int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) run.lastLine = line;
    }
    std::ifstream logFile(log);
    for (std::string line; std::getline(logFile, line);)
        if (line.rfind("error ", 0) == 0) run.errorLines.push_back(line);
    fs::remove_all(folder);
    return run;
}

TEST(ShippedLevelFile, ListsLevelsToPlay) { EXPECT_FALSE(ShippedLevels().empty()); }

class LevelRunTest : public ::testing::TestWithParam<int> {};

TEST_P(LevelRunTest, TheBotPlaysItToAWinOrALossWithoutErrors) {
    ASSERT_TRUE(fs::exists(GameProgram())) << GameProgram() << " is missing: build the tank-battle target";
    const int level = GetParam();
    const BotRun run = PlayWithTheBot(level);
    ASSERT_EQ(run.exitCode, 0) << run.lastLine;
    for (const std::string& line : run.errorLines) ADD_FAILURE() << line;

    const nlohmann::json summary = nlohmann::json::parse(run.lastLine, nullptr, false);
    ASSERT_TRUE(summary.is_object()) << run.lastLine;
    EXPECT_EQ(summary["level"], level);
    const std::string state = summary.value("state", "");
    ASSERT_TRUE(state == "Win" || state == "Lose") << "the match never ended: " << run.lastLine;
    // A win leaves no enemy ("0 / all") and a living tank; a loss a dead tank, whatever is left.
    const float health = summary.value("health", -1.f);
    if (state == "Win") {
        EXPECT_EQ(summary.value("counter", "").substr(0, 4), "0 / ") << run.lastLine;
        EXPECT_GT(health, 0) << run.lastLine;
    } else {
        EXPECT_LE(health, 0) << run.lastLine;
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelRunTest, ::testing::ValuesIn(ShippedLevels()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelRunTest);
}  // namespace
