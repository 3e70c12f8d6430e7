/*
 * Checks that text bound for the log file is made printable, and that the file's own failures are
 * reported. PrintableText is tested alone first, then through Debug, whose log file is static
 * state that a test opens and closes itself. Escaping applies to the file, while LogCapture keeps
 * the raw text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/debug.hpp"
#include "engine/core/printable_text.hpp"
#include "tests/support/files.hpp"

namespace {
TEST(PrintableTextTest, ControlCharactersAndBrokenUtf8BecomeVisibleEscapes) {
    struct Case {
        std::string in, out;
    };
    // The explicit length 8 keeps the bytes after the embedded zero. The csi literal is split
    // because "\x9b31" would be read as one longer hex escape.
    const Case cases[] = {
        {"Prefabs/Grid/Wall", "Prefabs/Grid/Wall"},
        {"\x1b[2J\x1b]0;owned\x07", "\\x1b[2J\\x1b]0;owned\\x07"},
        {"two\nlines\r", "two\\x0alines\\x0d"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"del\x7f", "del\\x7f"},
        {"csi \xc2\x9b"
         "31m",
         "csi \\u009b31m"},
        {"caf\xc3\xa9 \xe2\x86\x92 \xf0\x9f\x9a\x80", "caf\xc3\xa9 \xe2\x86\x92 \xf0\x9f\x9a\x80"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"cut \xe2\x86", "cut \\xe2\\x86"},
        {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintableText(c.in), c.out) << c.out;
}

TEST(PrintableTextTest, TheLogFileGetsOneEscapedLinePerEntryWhileCapturesKeepTheText) {
    const std::filesystem::path folder = test_files::MakeTempFolder("log-test");
    const std::filesystem::path file = folder / "run.log";
    ASSERT_TRUE(Debug::OpenLogFile(file.string()));
    LogCapture log;
    Debug::LogError("unknown template path \"\x1b[31mred\nsecond\"");
    // Closing comes before the read so that the entry has reached the file.
    Debug::CloseLogFile();
    EXPECT_EQ(test_files::ReadAll(file), "error unknown template path \"\\x1b[31mred\\x0asecond\"\n");
    EXPECT_EQ(log.Entries().at(0).text, "unknown template path \"\x1b[31mred\nsecond\"");
    EXPECT_EQ(Debug::LogFileError(), "");
    std::filesystem::remove_all(folder);
}

TEST(PrintableTextTest, ALogFileThatCannotBeWrittenIsReported) {
    // /dev/full opens normally but fails each write with "no space", so the error shows up only
    // once text is written.
    ASSERT_TRUE(Debug::OpenLogFile("/dev/full"));
    Debug::Log("anything");
    Debug::CloseLogFile();
    EXPECT_EQ(Debug::LogFileError(), "No space left on device");
    EXPECT_FALSE(Debug::OpenLogFile("/no/such/folder/run.log"));
    EXPECT_EQ(Debug::LogFileError(), "No such file or directory");
}
}  // namespace
