// The built game run headless through its screens, as a script would: the start-up, and a campaign
// through the menus.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/files.hpp"
#include "tests/support/game_run.hpp"

namespace {
// What a run printed, a JSON value a line.
struct FlowRun {
    int exitCode = -1;
    std::vector<nlohmann::json> lines;
};

// Parses each non-empty line of stdout. The final false turns off exceptions, so a line that is
// not JSON becomes a discarded value and still counts in the number of lines that the tests check.
FlowRun Game(const std::filesystem::path& dataDir, const std::string& args) {
    const test_files::GameRun run = test_files::RunGame("--mute " + args, dataDir);
    FlowRun flow{run.exitCode, {}};
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) flow.lines.push_back(nlohmann::json::parse(line, nullptr, false));
    return flow;
}

class FlowRunTest : public ::testing::Test {
protected:
    void SetUp() override { folder = test_files::MakeTempFolder("flow-run"); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(FlowRunTest, TheFirstStartEndsOnTheTutorialAndTheNextOnTheMainMenu) {
    // Both runs share one data folder, empty at first, so what the first run saves there is what
    // sends the second to a different scene.
    FlowRun first = Game(folder, "");
    ASSERT_EQ(first.exitCode, 0);
    // The count is asserted before indexing, because reading lines[0] of an empty vector is
    // undefined.
    ASSERT_EQ(first.lines.size(), 1u);
    EXPECT_EQ(first.lines[0]["scene"], "Tutorial");
    FlowRun second = Game(folder, "");
    ASSERT_EQ(second.lines.size(), 1u);
    EXPECT_EQ(second.lines[0]["scene"], "GameMenu");
}

TEST_F(FlowRunTest, ACampaignPlaysTheLevelsInOrderThroughTheMenusALineEach) {
    FlowRun run = Game(folder, "--campaign 2 --seed 3");
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 2u);
    for (int level = 1; level <= 2; ++level) {
        // Levels count from 1 and lines from 0, so level 2 is expected in lines[1].
        const nlohmann::json& line = run.lines[static_cast<size_t>(level - 1)];
        EXPECT_EQ(line["level"], level);
        EXPECT_EQ(line["state"], "Win");
        EXPECT_GE(line["stars"].get<int>(), 1);
        EXPECT_GE(line["attempts"].get<int>(), 1);
    }
    std::string settings = test_files::ReadAll(folder / "settings.json");
    // With levels 1 and 2 won, the saved level is the next one, 3. The search is on raw text, so
    // it also depends on the single space written after the colon.
    EXPECT_NE(settings.find("\"CurrentLevel\": 3"), std::string::npos) << settings;
    EXPECT_NE(settings.find("\"tut\": 1"), std::string::npos) << "the campaign went past the tutorial";
}
}  // namespace
