/*
 * Writes small files into a temporary data folder and checks what the game's readers make of them.
 * DataFile::Read is tested for the state, content and warning it gives, then AdSettings and
 * ServiceSettings for what they take from a file. The readers get no folder, only the shared data
 * folder that SetUp points at the temporary one, so files must be written after SetUp and before
 * the read.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/debug.hpp"
#include "services/ad_settings.hpp"
#include "services/data_file.hpp"
#include "services/service_settings.hpp"
#include "tests/support/files.hpp"

namespace fs = std::filesystem;

namespace {
class ServiceFilesReadTest : public ::testing::Test {
protected:
    void SetUp() override { folder = test_files::UseTempDataFolder("service-files"); }
    void TearDown() override { test_files::ReleaseDataFolder(folder); }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before anything reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
    fs::path folder;
};

// What a data-folder file gives: a JSON object is read; a missing file quietly gives nothing; any
// other file gives nothing with one warning naming it, and a FIFO in its place never holds the
// read up.
TEST_F(ServiceFilesReadTest, OnlyAJsonObjectInAPlainFileIsReadAndAnythingElseIsNamedInAWarning) {
    // Nothing opens the other end of this FIFO, so a plain blocking open for reading would wait
    // here for good.
    ASSERT_EQ(mkfifo((folder / "fifo.json").c_str(), 0600), 0);
    fs::create_directories(folder / "folder.json");
    Write("object.json", R"({"a": 1})");
    Write("list.json", "[1, 2]");
    Write("broken.json", R"({"a": )");
    // 1048576 letters plus 9 characters around them go just over 1 MiB. The text is otherwise a
    // valid object, so its size is the sole reason to refuse it.
    Write("huge.json", R"({"a": ")" + std::string(std::size_t{1} << 20, 'x') + "\"}");
    const struct {
        const char* name;
        DataFileState state;
        const char* warning;
    } cases[] = {
        {"object.json", DataFileState::Read, nullptr},
        {"absent.json", DataFileState::Missing, nullptr},
        {"list.json", DataFileState::Unreadable, "is not a JSON object"},
        {"broken.json", DataFileState::Unreadable, "is not a JSON object"},
        {"huge.json", DataFileState::Unreadable, "larger than the 1 MiB limit"},
        {"fifo.json", DataFileState::Unreadable, "it is a FIFO"},
        {"folder.json", DataFileState::Unreadable, "is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the warning count covers this read alone.
        LogCapture log;
        const DataFile file = DataFile::Read(c.name);
        EXPECT_EQ(file.state, c.state);
        EXPECT_EQ(file.content.empty(), c.state != DataFileState::Read);
        ASSERT_EQ(log.CountLevel(LogLevel::Warning), c.warning ? 1 : 0);
        if (c.warning) {
            // The read is given a bare name, but the warning has to show the full path.
            EXPECT_TRUE(log.Contains((folder / c.name).string()));
            EXPECT_TRUE(log.Contains(c.warning));
        }
    }
}

// Each setting is taken only when it has its own kind; one of another kind keeps its default.
TEST_F(ServiceFilesReadTest, SettingsOfTheWrongKindKeepTheirDefaults) {
    Write("ads.json", R"({"sdk_key": "k-1", "banner_id": 7, "network": null, "error_code": 2.5,
                          "countdown": -3, "revenue": "lots", "fill": {"banner": -1, "rewarded": "all",
                          "mrec": 0.25}, "latency": [1, 2]})");
    Write("services.json", R"({"analytics_dependencies": true, "attribution_initialised": false})");
    const AdSettings ads = AdSettings::Read();
    // An untouched object supplies the defaults, so the test does not repeat their values.
    const AdSettings defaults;
    EXPECT_EQ(ads.sdkKey, "k-1");
    EXPECT_EQ(ads.bannerID, defaults.bannerID);
    EXPECT_EQ(ads.network, defaults.network);
    EXPECT_EQ(ads.errorCode, defaults.errorCode);
    // A number of the right kind but below 0 is not replaced by the default: -3 here and -1 for
    // the banner both come out as 0.
    EXPECT_EQ(ads.countdown, 0.0);
    EXPECT_EQ(ads.revenue, defaults.revenue);
    EXPECT_EQ(ads.Fill(AdFormat::Banner), 0.0);
    // "all" is no number, so this is the default fill of 1, while 0.25 below is in range and taken
    // as written.
    EXPECT_EQ(ads.Fill(AdFormat::Rewarded), 1.0);
    EXPECT_EQ(ads.Fill(AdFormat::MRec), 0.25);
    EXPECT_EQ(ads.latency, defaults.latency);
    const ServiceSettings services = ServiceSettings::Read();
    // The same kind of value fares differently by key: a boolean is refused for
    // analytics_dependencies and taken for attribution_initialised.
    EXPECT_EQ(services.analyticsDependencies, ServiceSettings().analyticsDependencies);
    EXPECT_FALSE(services.attributionInitialised);
}
}  // namespace
