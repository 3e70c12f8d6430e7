// A headless level-1 win writes the events of the analytics and attribution stand-ins to the data
// folder, with the names and parameters the game's event tables give, and no client is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {
// Each line must be a JSON value of its own; a line that does not parse throws and fails the test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns the first event of that name, or null. The pointer leads into the caller's vector, so it
// is valid only while that vector lives unchanged. Lines without an "event" key count as having an
// empty name and are passed over.
const nlohmann::json* FindEvent(const std::vector<nlohmann::json>& lines, const std::string& name) {
    for (const nlohmann::json& line : lines)
        if (line.value("event", "") == name) return &line;
    return nullptr;
}

TEST(ServiceFilesTest, AHeadlessWinWritesBothFilesWithTheTablesNamesAndParameters) {
    // A folder of its own per process, so that lines from another run cannot mix into the files.
    const auto dataDir = std::filesystem::temp_directory_path() / ("tb-services-" + std::to_string(::getpid()));
    const auto log = dataDir / "run.log";
    std::filesystem::create_directories(dataDir);
    const std::string command = std::string(TB_GAME_EXE) + " --headless --autoplay --level 1 --seed 1 --data-dir " +
                                dataDir.string() + " --log " + log.string() + " > /dev/null 2>&1";
    // The run must have ended before the files are read; std::system waits for it.
    ASSERT_EQ(std::system(command.c_str()), 0);

    const std::vector<nlohmann::json> analytics = ReadLines(dataDir / "analytics.jsonl");
    const nlohmann::json* start = FindEvent(analytics, "level_start");
    ASSERT_NE(start, nullptr);
    // The parameters are a list of name and value pairs, not an object, so their order is part of
    // the check. The level is sent as the text "1".
    EXPECT_EQ((*start)["params"], nlohmann::json::parse(R"([["level","1"]])"));
    const nlohmann::json* complete = FindEvent(analytics, "level_complete");
    ASSERT_NE(complete, nullptr);
    ASSERT_EQ((*complete)["params"].size(), 2u);
    EXPECT_EQ((*complete)["params"][0], nlohmann::json::parse(R"(["level","1"])"));
    EXPECT_EQ((*complete)["params"][1][0], "timeplayed");
    // The time played is text too, a whole number that must be above 0.
    EXPECT_GT(std::stoi((*complete)["params"][1][1].get<std::string>()), 0);
    // The banner's paid impression, with the number parameter as a number.
    const nlohmann::json* impression = FindEvent(analytics, "ad_impression");
    ASSERT_NE(impression, nullptr);
    std::vector<std::string> names;
    // Each p is a pair, and p[0] is its name.
    for (const nlohmann::json& p : (*impression)["params"]) names.push_back(p[0]);
    EXPECT_EQ(names,
              (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}));
    // Index 4 is "value" in the list of names checked just above.
    EXPECT_TRUE((*impression)["params"][4][1].is_number());

    // Every event name the analytics file may hold; a new event in the game has to be added here,
    // or the loop below fails on it.
    const std::vector<std::string> known = {
        "level_start",         "level_complete",  "level_fail",       "ad_inter_load",   "ad_inter_fail",
        "ad_inter_show",       "ad_inter_click",  "ads_reward_offer", "ads_reward_show", "ads_reward_click",
        "ads_reward_complete", "ads_reward_fail", "ad_impression"};
    for (const nlohmann::json& line : analytics) {
        // Lines that are not events have no name to check.
        if (!line.contains("event")) continue;
        EXPECT_NE(std::find(known.begin(), known.end(), line["event"]), known.end()) << line.dump();
    }

    // No interstitial or rewarded ad in a plain win: the attribution client starts and sends nothing.
    const std::vector<nlohmann::json> attribution = ReadLines(dataDir / "attribution.jsonl");
    ASSERT_FALSE(attribution.empty());
    // The start of the client has to be the first line, ahead of any event.
    EXPECT_EQ(attribution.front(), nlohmann::json::parse(R"({"client_started":true})"));
    for (const nlohmann::json& line : attribution) {
        if (!line.contains("event")) continue;
        // rfind with position 0 can match only at the start, so this asks whether the name begins
        // with "af_".
        EXPECT_EQ(line["event"].get<std::string>().rfind("af_", 0), 0u) << line.dump();
    }
    const std::string logText = ReadText(log);
    // The log must not report a client missing from the scene.
    EXPECT_EQ(logText.find("could not be found in the scene"), std::string::npos);
    // Nor may it contain any text with "key-" in it.
    EXPECT_EQ(logText.find("key-"), std::string::npos);
    std::filesystem::remove_all(dataDir);
}
}  // namespace
