// Every shipped level, data and hand-built, must stay winnable: the autoplay bot plays it in the built
// game, headless, and has to win it on one of a few fixed seeds, without error lines in the log. One
// test case per level, so that a parallel test run spreads them over the cores.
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

#include "content/ui/loading_curtain.hpp"
#include "engine/core/app_paths.hpp"

namespace {
namespace fs = std::filesystem;

// The seeds tried in turn; a level the bot cannot win on any of them counts as unwinnable.
constexpr unsigned Seeds[] = {1, 2, 3, 4};

// Level numbers of the shipped level file, in file order, then the hand-built levels; without the
// file's levels when it cannot be read (a test below then says so).
std::vector<int> ShippedLevels() {
    std::vector<int> levels = LoadingCurtain::HandBuiltLevels;
    std::ifstream file(AppPaths::ResourceFolder() / "dat.txt");
    nlohmann::json list = nlohmann::json::parse(file, nullptr, false);
    if (!list.is_array()) return levels;
    for (const nlohmann::json& level : list)
        if (level.is_object() && level.value("Level", 0) > 0) levels.push_back(level["Level"].get<int>());
    return levels;
}

std::vector<int> DataLevels() {
    std::vector<int> levels = ShippedLevels();
    levels.erase(levels.begin(), levels.begin() + static_cast<long>(LoadingCurtain::HandBuiltLevels.size()));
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
BotRun PlayWithTheBot(int level, unsigned seed) {
    char pattern[] = "/tmp/level-run-XXXXXX";
    const fs::path folder = mkdtemp(pattern);
    const fs::path log = folder / "run.log";
    const std::string command = "'" + GameProgram().string() + "' --headless --autoplay --mute --seed " +
                                std::to_string(seed) + " --level " + std::to_string(level) + " --data-dir '" +
                                (folder / "data").string() + "' --log '" + log.string() + "' 2>/dev/null";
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

TEST(ShippedLevelFile, ListsLevelsToPlay) { EXPECT_FALSE(DataLevels().empty()); }

class LevelRunTest : public ::testing::TestWithParam<int> {};

TEST_P(LevelRunTest, TheBotWinsItOnOneOfTheSeeds) {
    ASSERT_TRUE(fs::exists(GameProgram())) << GameProgram() << " is missing: build the tank-battle target";
    const int level = GetParam();
    std::string lines;
    for (unsigned seed : Seeds) {
        const BotRun run = PlayWithTheBot(level, seed);
        ASSERT_EQ(run.exitCode, 0) << run.lastLine;
        for (const std::string& line : run.errorLines) ADD_FAILURE() << "seed " << seed << ": " << line;
        const nlohmann::json summary = nlohmann::json::parse(run.lastLine, nullptr, false);
        ASSERT_TRUE(summary.is_object()) << run.lastLine;
        EXPECT_EQ(summary["level"], level);
        const std::string state = summary.value("state", "");
        ASSERT_TRUE(state == "Win" || state == "Lose") << "the match never ended: " << run.lastLine;
        if (state == "Win") {
            // A win leaves no enemy ("0 / all") and a living tank.
            EXPECT_EQ(summary.value("counter", "").substr(0, 4), "0 / ") << run.lastLine;
            EXPECT_GT(summary.value("health", -1.f), 0) << run.lastLine;
            return;
        }
        lines += "\n  seed " + std::to_string(seed) + ": " + run.lastLine;
    }
    ADD_FAILURE() << "level " << level << " was lost on every seed:" << lines;
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelRunTest, ::testing::ValuesIn(ShippedLevels()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelRunTest);
}  // namespace
