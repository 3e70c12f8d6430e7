/*
 * Drives the level registry and its backing file through a running engine, with a temporary folder
 * for each test. The fixture points the level file and the preferences at that folder and fills
 * the registry with an empty list. A test then writes level text or sets the registry, calls the
 * static functions or lets the component run one frame, and checks registry, file, log and
 * preferences. Registry, file path and preferences are all reached through static names, so a test
 * relies on SetUp for a known start.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/application.hpp"
#include "engine/core/player_prefs.hpp"
#include "game/core/game_system.hpp"
#include "game/core/json_read_error.hpp"
#include "tests/support/files.hpp"

namespace fs = std::filesystem;

namespace {
using test_files::ReadAll;

// The other members keep their constructor values. The duplicate test relies on this: a level made
// here has a Medium map.
SceneData Level(int number) {
    SceneData s;
    s.Level = number;
    return s;
}

// Keeps the list's order, so a comparison checks the order of the levels as well as their
// presence.
std::vector<int> Numbers(const std::vector<SceneData>& list) {
    std::vector<int> out;
    for (const SceneData& s : list) out.push_back(s.Level);
    return out;
}

class GameSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = test_files::MakeTempFolder("game-system-test");
        levelFile = folder / "dat.txt";
        GameSystem::UseLevelFile(levelFile);
        // An empty list, which is not the same as no list: tests that need the registry absent
        // reset it themselves.
        GameSystem::SceneDatas.emplace();
        PlayerPrefs::Load(folder);
    }
    void TearDown() override {
        // Cleared first, so that no path into the folder removed next is left behind for later
        // tests.
        GameSystem::UseLevelFile({});
        fs::remove_all(folder);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test loads it. Earlier content is replaced.
    void WriteLevelFile(const std::string& text) { std::ofstream(levelFile) << text; }
    // A GameSystem that has run its first frame.
    GameSystem* Started(bool isATest = false) {
        auto* gs = GameObject::Create("GameSystem")->AddComponent<GameSystem>();
        // Must be set before the step, because the first frame reads it when it picks the speed to
        // store.
        gs->isATest = isATest;
        engine.Step();
        return gs;
    }

    // Constructed before SetUp and destroyed after TearDown, so it covers the whole test body.
    Engine engine;
    fs::path folder;
    fs::path levelFile;
};

TEST_F(GameSystemTest, FindSceneLogsWhetherTheLevelExists) {
    GameSystem::SceneDatas = std::vector<SceneData>{Level(5)};
    LogCapture log;
    EXPECT_TRUE(GameSystem::FindScene(5));
    EXPECT_FALSE(GameSystem::FindScene(6));
    EXPECT_EQ(log.Count("Scene level 5 founded"), 1);
    EXPECT_EQ(log.Count("Scene level 6 not found"), 1);
    EXPECT_EQ(GameSystem::GetScene(5)->Level, 5);
    EXPECT_EQ(GameSystem::GetScene(6), nullptr);
    // With no list at all the lookup still answers false.
    GameSystem::SceneDatas.reset();
    EXPECT_FALSE(GameSystem::FindScene(5));
}

TEST_F(GameSystemTest, AddSceneWritesTheRegistryInLevelOrderFollowedByALineBreak) {
    GameSystem::SceneDatas = std::vector<SceneData>{Level(5), Level(1)};
    GameSystem::AddScene(Level(3));
    const std::string text = ReadAll(levelFile);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    // The single line break is the final one, so the JSON itself takes one line.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    // The registry itself keeps its order; the file is sorted.
    EXPECT_EQ(Numbers(*GameSystem::SceneDatas), (std::vector<int>{5, 1, 3}));
    // Loading adopts the file's order, so 5, 1, 3 in memory becomes 1, 3, 5.
    GameSystem::LoadData();
    EXPECT_EQ(Numbers(*GameSystem::SceneDatas), (std::vector<int>{1, 3, 5}));
}

TEST_F(GameSystemTest, AddSceneOfALevelAlreadyPresentChangesAndWritesNothing) {
    GameSystem::SceneDatas = std::vector<SceneData>{Level(1)};
    // Same level number but another map: the number alone decides what counts as a duplicate.
    SceneData again = Level(1);
    again.Map = MapType::Small;
    GameSystem::AddScene(again);
    // SetUp creates no level file, so its absence shows that nothing was written.
    EXPECT_FALSE(fs::exists(levelFile));
    EXPECT_EQ(GameSystem::SceneDatas->size(), 1u);
    EXPECT_EQ(GameSystem::SceneDatas->front().Map, MapType::Medium);
}

TEST_F(GameSystemTest, AddSceneThatCannotBeWrittenLeavesRegistryAndFileAsTheyWere) {
    WriteLevelFile("[]\n");
    SceneData withUi = Level(2);
    // A UI object has no JSON form, so this level fails while its text is being made.
    withUi.LevelData->UIObjectList->emplace_back(GameObject::Create("panel"));
    std::string error;
    EXPECT_EQ(GameSystem::AddScene(withUi, levelFile, &error), GameSystem::AddOutcome::NotWritten);
    EXPECT_NE(error.find("UIObject"), std::string::npos);
    // This level can be turned into text, but the target folder does not exist, so the failure
    // comes from the file instead.
    EXPECT_EQ(GameSystem::AddScene(Level(3), folder / "missing" / "dat.txt", &error),
              GameSystem::AddOutcome::NotWritten);
    EXPECT_TRUE(GameSystem::SceneDatas->empty());
    EXPECT_EQ(ReadAll(levelFile), "[]\n");

    LogCapture log;
    GameSystem::UseLevelFile(folder / "missing" / "dat.txt");
    // No outcome is checked on this form of the call; its failure shows up as one error in the
    // log.
    GameSystem::AddScene(Level(4));
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
}

TEST_F(GameSystemTest, LoadDataReplacesTheRegistryAndFallsBackToAnEmptyList) {
    WriteLevelFile(R"([{"Level": 1}, {"Level": 2, "Map": 0}])");
    GameSystem::LoadData();
    EXPECT_EQ(Numbers(*GameSystem::SceneDatas), (std::vector<int>{1, 2}));
    EXPECT_EQ(GameSystem::GetScene(1)->Map, MapType::Medium);  // no Map member
    EXPECT_TRUE(GameSystem::GetScene(1)->StageData->empty());
    // Text cut off in the middle throws, and the two levels loaded before stay in place.
    WriteLevelFile(R"([{"Level": 1,)");
    EXPECT_THROW(GameSystem::LoadData(), JsonReadError);
    EXPECT_EQ(GameSystem::SceneDatas->size(), 2u);
    WriteLevelFile("");
    GameSystem::LoadData();
    ASSERT_TRUE(GameSystem::SceneDatas);
    EXPECT_TRUE(GameSystem::SceneDatas->empty());
}

TEST_F(GameSystemTest, TheFirstFrameLoadsTheRegistry) {
    WriteLevelFile(R"([{"Level": 7}])");
    Started();
    EXPECT_TRUE(GameSystem::FindScene(7));
}

// Differs from a direct LoadData call, which turns an empty file into an empty list: after the
// first frame the registry is absent, although SetUp had filled it.
TEST_F(GameSystemTest, AnEmptyLevelFileLeavesNoRegistryAfterTheFirstFrame) {
    WriteLevelFile("");
    Started();
    EXPECT_FALSE(GameSystem::SceneDatas);
    EXPECT_FALSE(GameSystem::FindScene(1));
}

TEST_F(GameSystemTest, AMalformedLevelFileIsReportedAndTheRegistryKept) {
    GameSystem::SceneDatas = std::vector<SceneData>{Level(1)};
    // Column 26, counted from 1, is the closing brace that stands where the second level's number
    // should be.
    WriteLevelFile("[{\"Level\": 2}, {\"Level\": }]");
    LogCapture log;
    Started();
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("line 1, column 26"));
    EXPECT_EQ(Numbers(*GameSystem::SceneDatas), std::vector<int>{1});
    // The failed load does not cut the first frame short: the speed setup still runs.
    EXPECT_EQ(PlayerPrefs::GetInt("isBaseTimeScaleLoaded"), 1);
}

TEST_F(GameSystemTest, TheFirstRunStoresTheGameSpeedOnce) {
    struct Case {
        bool isATest;
        float speed;
    };
    for (Case c : {Case{false, GameSystem::X1_TIME_SCALE}, Case{true, GameSystem::X2_TIME_SCALE}}) {
        SCOPED_TRACE(c.isATest);
        // Makes each case a first run again, without the speed stored by the case before.
        PlayerPrefs::DeleteAll();
        Ref<GameObject> first = Started(c.isATest)->gameObject();
        EXPECT_EQ(PlayerPrefs::GetFloat("BaseTimeScale"), c.speed);
        EXPECT_EQ(PlayerPrefs::GetInt("isBaseTimeScaleLoaded"), 1);
        Destroy(first.get());
        // Destruction takes effect during the step. Without it the next component would meet a
        // living first instance and be rejected as a duplicate.
        engine.Step();
        // A later run with the other A/B setting keeps the stored speed.
        Ref<GameObject> second = Started(!c.isATest)->gameObject();
        EXPECT_EQ(PlayerPrefs::GetFloat("BaseTimeScale"), c.speed);
        Destroy(second.get());
        engine.Step();
    }
}

TEST_F(GameSystemTest, TheFastSpeedIsTenSeventhsInSinglePrecisionAndSurvivesStoring) {
    // 10 / 7 is 1.428571428..., and the nearest float prints as 1.4285715.
    EXPECT_EQ(GameSystem::X2_TIME_SCALE, 1.4285715f);
    EXPECT_EQ(GameSystem::X1_TIME_SCALE, 1.0f);
    PlayerPrefs::SetFloat("BaseTimeScale", GameSystem::X2_TIME_SCALE);
    PlayerPrefs::Save();
    // Loading another folder and then coming back makes the last read depend on what Save wrote,
    // not on values still in memory.
    PlayerPrefs::Load(folder / "other");
    PlayerPrefs::Load(folder);
    EXPECT_EQ(PlayerPrefs::GetFloat("BaseTimeScale"), GameSystem::X2_TIME_SCALE);
}

TEST_F(GameSystemTest, CreationSetsFrameRateAndResetsLossesEvenInARejectedDuplicate) {
    Application::vSyncCount = 1;
    Application::targetFrameRate = 30;
    GameSystem::level_fail = 4;
    auto* first = GameObject::Create("first")->AddComponent<GameSystem>();
    // No frame has run yet, so these settings are made while the component is being added.
    EXPECT_EQ(GameSystem::level_fail, 0);
    EXPECT_EQ(Application::vSyncCount, 0);
    EXPECT_EQ(Application::targetFrameRate, 60);
    // Set to a non-zero value again, so that the reset by the duplicate can be seen.
    GameSystem::level_fail = 2;
    Ref<GameObject> duplicate = GameObject::Create("second");
    duplicate->AddComponent<GameSystem>();
    EXPECT_EQ(GameSystem::level_fail, 0);
    engine.Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(GameSystem::Instance(), first);
}

TEST_F(GameSystemTest, ClearSceneDatasEmptiesTheRegistryWithoutWriting) {
    WriteLevelFile(R"([{"Level": 1}])");
    GameSystem* gs = Started();
    gs->ClearSceneDatas();
    ASSERT_TRUE(GameSystem::SceneDatas);
    EXPECT_TRUE(GameSystem::SceneDatas->empty());
    // The space after the colon and the missing final line break would both change if the file had
    // been rewritten.
    EXPECT_EQ(ReadAll(levelFile), R"([{"Level": 1}])");
}
}  // namespace
