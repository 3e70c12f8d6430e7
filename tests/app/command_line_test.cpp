/*
 * Passes argument lists, without a program name, straight to ParseCommandLine and checks the
 * structure it returns. Accepted options fill their fields, words for the level tool are handed on
 * as a list, and bad input is reported as text in the error field.
 */
#include <gtest/gtest.h>

#include "app/command_line.hpp"

namespace {
TEST(CommandLineTest, ReadsEveryOption) {
    auto cl = ParseCommandLine({"--headless", "--frames", "120", "--level", "3", "--seed", "42", "--data-dir", "/tmp/d",
                                "--levels", "l.txt", "--log", "x.log", "--screenshot", "s.png", "--mute", "--autoplay",
                                "--offline"});
    EXPECT_TRUE(cl.error.empty()) << cl.error;
    EXPECT_TRUE(cl.headless);
    EXPECT_TRUE(cl.mute);
    EXPECT_TRUE(cl.autoplay);
    EXPECT_TRUE(cl.offline);
    EXPECT_EQ(cl.frames, 120);
    EXPECT_EQ(cl.level, 3);
    EXPECT_EQ(cl.seed, 42u);
    EXPECT_EQ(cl.dataDir, "/tmp/d");
    EXPECT_EQ(cl.levelsFile, "l.txt");
    EXPECT_EQ(cl.logFile, "x.log");
    EXPECT_EQ(cl.screenshot, "s.png");
    EXPECT_EQ(ParseCommandLine({"--level", "2", "--record", "r.jsonl"}).recordFile, "r.jsonl");
    // --replay and --campaign need lines of their own, because they clash with options in the long
    // one: --replay with --seed and --level, --campaign with --level.
    EXPECT_EQ(ParseCommandLine({"--replay", "r.jsonl", "--headless", "--mute"}).replayFile, "r.jsonl");
    EXPECT_EQ(ParseCommandLine({"--campaign", "4"}).campaign, 4);
}

TEST(CommandLineTest, HandsTheRestToTheLevelTool) {
    // The option before the word levels is still the game's own. What follows is passed on unread,
    // so --json is not rejected as an unknown option, and the word levels itself is dropped.
    auto cl = ParseCommandLine({"--log", "x.log", "levels", "check", "--json", "f.txt"});
    // An assertion and not an expectation, since the next line dereferences the optional.
    ASSERT_TRUE(cl.levelsCommand);
    EXPECT_EQ(*cl.levelsCommand, (std::vector<std::string>{"check", "--json", "f.txt"}));
}

TEST(CommandLineTest, RejectsBadInputWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // Each case looks for a fragment of the message, so the wording around it may change. A dash
    // does not always rule a value out: -2 after --level gets as far as the range check and fails
    // with "from 1", while -x after --levels is refused as a value, with the hint to write ./-x.
    for (const Case& c : std::vector<Case>{{{"--frames"}, "needs a value"},
                                           {{"--frames", "ten"}, "whole number"},
                                           {{"--level", "0"}, "from 1"},
                                           {{"--level", "-2"}, "from 1"},
                                           {{"--seed", "x"}, "whole number"},
                                           {{"--campaign", "0"}, "from 1"},
                                           {{"--campaign", "2", "--level", "3"}, "cannot be used together"},
                                           {{"--fly"}, "unknown option"},
                                           {{"--replay", "r", "--seed", "2"}, "--replay and --seed cannot"},
                                           {{"--level", "2", "--replay", "r"}, "--replay and --level cannot"},
                                           {{"--replay", "r", "--record", "s"}, "--replay and --record cannot"},
                                           {{"--data-dir", "--headless"}, "needs a value, not the option '--headless'"},
                                           {{"--levels", "-x"}, "write ./-x for a file"},
                                           {{"--log", ""}, "needs a value, not an empty one"},
                                           {{"--frames", "--seed", "1"}, "needs a value, not the option '--seed'"}}) {
        auto cl = ParseCommandLine(c.args);
        EXPECT_NE(cl.error.find(c.says), std::string::npos) << c.args[0] << ": " << cl.error;
    }
}
}  // namespace
