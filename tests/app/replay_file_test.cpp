// The replay file: what the writer puts down reads back as it was, and a file that is not a replay
// is refused with the line that is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/replay.hpp"
#include "app/replay_writer.hpp"
#include "tests/support/files.hpp"

namespace {
// A complete, valid first line. The tests below append event lines to it or swap one piece of it,
// so a refusal can be put down to that change alone.
const std::string kHeader =
    R"({"replay":"tank-battle","format":1,"version":"1.0","levelFile":"00ff","level":3,"curtain":true,"window":false,"seed":7,"offline":false,)"
    R"("data":{"settings.json":"{}"},"screen":[1280,720]})";

std::vector<InputEvent> OneOfEachKind() {
    using Kind = InputEvent::Kind;
    // The values are ones that are easily lost in text: 1/3 and -0.70710677 have no short exact
    // decimal form, -1 is a negative pointer id, and the text entry holds a non-ASCII letter, a
    // quote and a line break that JSON must escape.
    return {InputEvent::KeyPress(KeyCode::Space, true),
            InputEvent::Pointer(Kind::PointerDown, {10.25f, 700.5f}, 3),
            InputEvent::Pointer(Kind::PointerMove, {1.f / 3.f, 2.f}, -1),
            InputEvent::Pointer(Kind::PointerUp, {0.f, 0.f}, 3),
            InputEvent::AxisMove(GamepadAxis::LeftY, -0.70710677f),
            InputEvent::ButtonPress(GamepadButton::Start, true),
            InputEvent::TextEntry("é\"\n"),
            InputEvent::Of(Kind::FocusLost),
            InputEvent::Of(Kind::FocusGained)};
}

// Compares every field, including those the event's kind does not use, and compares floats with
// EXPECT_EQ, because a replay that is off by one bit can drift away from its recording.
void ExpectSameEvent(const InputEvent& a, const InputEvent& b) {
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.key, b.key);
    EXPECT_EQ(a.down, b.down);
    EXPECT_EQ(a.position.x, b.position.x);
    EXPECT_EQ(a.position.y, b.position.y);
    EXPECT_EQ(a.pointerId, b.pointerId);
    EXPECT_EQ(a.axis, b.axis);
    EXPECT_EQ(a.button, b.button);
    EXPECT_EQ(a.value, b.value);
    EXPECT_EQ(a.text, b.text);
}

TEST(ReplayFileTest, WhatIsWrittenReadsBackBitForBit) {
    const std::filesystem::path folder = test_files::MakeTempFolder("tb-replay");
    ReplayHeader header;
    header.version = "1.0";
    header.levelFileHash = "0123456789abcdef";
    header.throughCurtain = true;
    header.window = true;
    // Above 2147483647, the largest signed 32-bit number, so the seed has to be written and read
    // as unsigned.
    header.seed = 4000000000u;
    header.offline = true;
    header.dataFiles = {{"settings.json", "{\"Sound\":0}"}, {"ads.json", "[]"}};
    header.screenWidth = 800;
    header.screenHeight = 360;
    const std::vector<InputEvent> events = OneOfEachKind();
    {
        // The writer lives in this inner block only, so it is gone before the file is read back.
        ReplayWriter writer;
        std::string error;
        ASSERT_TRUE(writer.Open(folder / "run.jsonl", header, &error)) << error;
        // Frame 1 at no time (the curtain's first frame), frames of changing length, a quiet stretch.
        writer.BeginFrame(1, 0.f);
        writer.BeginFrame(2, 0.0171f);
        // The events are written after BeginFrame(2), so they belong to frame 2 and must come back
        // there in the same order.
        for (const InputEvent& e : events) writer.Event(2, e);
        // The quiet stretch: 198 frames of the same length as frame 2 and without events. The
        // reader must restore each one, whether or not it has a line of its own.
        for (int f = 3; f <= 200; ++f) writer.BeginFrame(f, 0.0171f);
        writer.End(200, {{"state", "Win"}, {"stateHash", "abc"}});
        EXPECT_EQ(writer.WriteError(), "");
    }
    std::string error;
    std::optional<Replay> read = Replay::Read(folder / "run.jsonl", &error);
    // Removed before the first assertion on the result, so that a failed read leaves no folder
    // behind.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->header.version, header.version);
    EXPECT_EQ(read->header.levelFileHash, header.levelFileHash);
    // The header above never sets a level, and that must read back as no value, not as level 0.
    EXPECT_EQ(read->header.level, std::nullopt);
    EXPECT_TRUE(read->header.throughCurtain);
    EXPECT_TRUE(read->header.window);
    EXPECT_EQ(read->header.seed, header.seed);
    EXPECT_TRUE(read->header.offline);
    EXPECT_EQ(read->header.dataFiles, header.dataFiles);
    EXPECT_EQ(read->header.screenWidth, 800);
    EXPECT_EQ(read->header.screenHeight, 360);
    ASSERT_EQ(read->FrameCount(), 200);
    // The frames are indexed by their number, starting at 1. The 0 s of the first frame must not
    // be replaced by the 0.0171 s of those after it.
    EXPECT_EQ(read->frames[1].realDeltaTime, 0.f);
    EXPECT_EQ(read->frames[2].realDeltaTime, 0.0171f);
    EXPECT_EQ(read->frames[200].realDeltaTime, 0.0171f);
    ASSERT_EQ(read->frames[2].events.size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) ExpectSameEvent(read->frames[2].events[i], events[i]);
    for (int f = 3; f <= 200; ++f) EXPECT_TRUE(read->frames[static_cast<size_t>(f)].events.empty());
    EXPECT_EQ(read->result, (nlohmann::json{{"state", "Win"}, {"stateHash", "abc"}}));
}

TEST(ReplayFileTest, ARecordingCutOffByACrashPlaysUpToWhereItStopped) {
    // The last line breaks off inside a key, as when the process dies while writing. It is
    // dropped, and the frames end at 5, the last one named by a whole line; frames 2 to 4 have no
    // lines but still count.
    const std::string text = kHeader + "\n" + R"({"f":1,"dt":0})" + "\n" + R"({"f":5,"e":"key","key":9,"down":true})" +
                             "\n" + R"({"f":6,"e":"key","ke)";
    std::string error;
    std::optional<Replay> read = Replay::FromText(text, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->FrameCount(), 5);
    EXPECT_EQ(read->frames[5].events.size(), 1u);
    // Without an end line there is no recorded result to compare a playback with.
    EXPECT_FALSE(read->result);
}

TEST(ReplayFileTest, ABrokenFileIsRefusedWithTheLineThatIsWrong) {
    struct Case {
        std::string text;
        // Part of the expected message; it is searched for, so it may leave out the rest of the
        // sentence.
        std::string says;
    };
    const std::string h = kHeader + "\n";
    // Frame numbers may not go backwards: after frame 9, both a frame 8 and an end at 3 are
    // refused with 9 as the lowest number allowed. A blank line is refused as not JSON. In the two
    // header edits, 15 and 10 are the lengths of the quoted file name and of the screen array
    // being replaced, so they must change along with kHeader.
    const std::vector<Case> cases{
        {"", "the file is empty"},
        {"hello\n", "line 1: not JSON"},
        {R"({"replay":"other"})", "line 1: this is not a replay file"},
        {R"({"replay":"tank-battle","format":2})", "line 1: the replay is in format 2; this game reads format 1"},
        {R"({"replay":"tank-battle","format":1,"version":"1.0"})", "line 1: no \"levelFile\""},
        {R"({"replay":"tank-battle","format":1,"version":"1.0","levelFile":"x","level":null,"curtain":false,"window":false,"seed":-1})",
         "line 1: \"seed\" is not a whole number"},
        {std::string(kHeader).replace(kHeader.find("\"settings.json\""), 15, "\"../settings.json\""),
         "line 1: \"data\" names a file \"../settings.json\" that is not a plain file name"},
        {std::string(kHeader).replace(kHeader.find("[1280,720]"), 10, "[0,720]"), "line 1: \"screen\" is not"},
        {h + "{\"f\":3}\n\n", "line 3: not JSON"},
        {h + "[1,2]\n", "line 2: not a JSON object"},
        {h + "{\"f\":0}\n", "line 2: \"f\" is not a whole number from 1"},
        {h + "{\"f\":9}\n{\"f\":8}\n", "line 3: \"f\" is not a whole number from 9"},
        {h + "{\"f\":2,\"dt\":-0.5}\n", "line 2: \"dt\" is not from 0 to 1 second"},
        {h + "{\"f\":2,\"dt\":\"fast\"}\n", "line 2: \"dt\" is not a finite number"},
        {h + "{\"f\":2,\"e\":\"jump\"}\n", "line 2: unknown event \"jump\""},
        {h + "{\"f\":2,\"e\":\"key\",\"key\":99,\"down\":true}\n", "line 2: \"key\" is not a whole number from 0 to"},
        {h + "{\"f\":2,\"e\":\"pointerDown\",\"x\":1,\"y\":2}\n", "line 2: no \"id\""},
        {h + "{\"f\":2,\"e\":\"button\",\"button\":0,\"down\":1}\n", "line 2: \"down\" is not true or false"},
        {h + "{\"f\":9}\n{\"end\":3,\"result\":{}}\n", "line 3: \"end\" is not a whole number from 9"},
        {h + "{\"end\":3,\"result\":[]}\n", "line 2: \"result\" is not an object"},
        {h + "{\"end\":3,\"result\":{}}\n{\"f\":4}\n", "line 3: a line after the end"},
        {h + "{\"f\":999999999}\n", "line 2: \"f\" is not a whole number from 1 to 864000"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Replay::FromText(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << "\n  said: " << error;
    }
}

TEST(ReplayFileTest, AFileThatCannotBeReadIsNamed) {
    std::string error;
    // No file exists at this path, so the message has no line to give and must name the path
    // instead.
    EXPECT_FALSE(Replay::Read("/nonexistent/run.jsonl", &error));
    EXPECT_NE(error.find("/nonexistent/run.jsonl"), std::string::npos) << error;
}
}  // namespace
