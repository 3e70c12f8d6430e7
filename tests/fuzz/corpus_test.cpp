// Every file of every fuzz target's corpus, seeds and the inputs that once broke a target alike,
// replayed through the target's checks in the normal build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "fuzz/fuzz_target.hpp"
#include "tests/support/files.hpp"

namespace fs = std::filesystem;

namespace {
class CorpusTest : public ::testing::TestWithParam<NamedFuzzTarget> {};

TEST_P(CorpusTest, EveryCorpusFileKeepsTheTargetsPromises) {
    const fs::path folder = fs::path(TB_FUZZ_CORPUS_DIR) / GetParam().name;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    EXPECT_FALSE(files.empty()) << "a target needs seeds";
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::optional<std::string> input = TextResources::ReadFile(file);
        ASSERT_TRUE(input);
        EXPECT_EQ(GetParam().run(*input), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusTest, ::testing::ValuesIn(FuzzTargets()),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
