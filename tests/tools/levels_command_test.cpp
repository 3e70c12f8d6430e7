/*
 * Builds small levels in memory, turns them into level-file text, spoils them in one chosen way
 * and checks what the level tool says. Some tests call LevelChecker::Check on the text directly.
 * Others go through RunLevelsCommand with check, list or add and look at the exit code, the two
 * output streams and the files left behind. Exit code 0 means success, 1 a problem with a file or
 * level, and 2 a command line that was not understood. The templates must be registered before a
 * check, and a level file chosen with GameSystem::UseLevelFile stays in force until TearDown
 * resets it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/content.hpp"
#include "engine/core/app_paths.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/text_resources.hpp"
#include "game/core/game_system.hpp"
#include "game/core/scene_data_conveter.hpp"
#include "tests/support/files.hpp"
#include "tools/level_checker.hpp"
#include "tools/levels_command.hpp"

namespace fs = std::filesystem;

namespace {
using test_files::ReadAll;

// The rotation of 90 is there to be changed: a case below sets it to 0 in one copy to show that
// rotation counts when a stage entry is matched with a placed object.
GObject Placed(const std::string& path, float x, float y) {
    return GObject{path, MyTransform(MyVector3(x, y, 0), MyVector3(0, 0, 90), MyVector3(1, 1, 1)), true};
}

// One clean level: an enemy in one stage, a pickup switched on by it, a laser with its geometry and
// a crate that the stage removes.
SceneData SmallLevel(int number) {
    // Other tests reach into this level by index, so the order matters: Projectiles[0] is the
    // pickup, Projectiles[1] the laser, and Enemies[0] and Grid[0] are the enemy and the crate. It
    // places 4 objects in all, a number the object limit cases build on.
    SceneData s;
    s.Level = number;
    s.Map = MapType::Small;
    s.PlayerTankPosition = MyVector3(-7, 0, 0);
    LevelData& d = *s.LevelData;
    d.Enemies->push_back(Placed("Prefabs/Enemy/Enemy", 6, 2));
    d.Projectiles->push_back(Placed("Prefabs/Projectile/Heal", -3, 3));
    d.Projectiles->push_back(Placed("Prefabs/Projectile/Laser", 0, 0));
    d.Grid->push_back(Placed("Prefabs/Grid/Crate", 2, -2));
    // The first transform is the base and must lie where the laser is placed, at (0, 0). The
    // rotations differ, 0 here and 90 on the placed laser, and the level is still clean, so the
    // two are paired by position.
    d.Lasers->push_back(LaserData{MyTransform(MyVector3(0, 0, 0), MyVector3(0, 0, 0), MyVector3(1, 1, 1)),
                                  MyTransform(MyVector3(0, 2, 0), MyVector3(0, 0, 0), MyVector3(1, 1, 1)),
                                  MyTransform(MyVector3(0, -2, 0), MyVector3(0, 0, 0), MyVector3(1, 1, 1)), false});
    StageData stage;
    stage.StageNumber = 1;
    // A stage holds copies of the placed objects, not references. Whoever moves a placed object
    // has to move its copy as well, or the checker finds no match for the stage entry.
    stage.monsters->push_back(d.Enemies->at(0));
    stage.projectile->push_back(d.Projectiles->at(0));
    stage.DestroyOnRoundStart->push_back(d.Grid->at(0));
    s.StageData->push_back(stage);
    return s;
}

// The text has no newline at its end. The add command writes one, so tests that compare whole
// files append it themselves.
std::string Text(const std::vector<SceneData>& levels) {
    return GameSystem::SceneListConverter().createJSONText(levels);
}

// Each test gets its own engine and temporary folder. The two streams hold the output of the
// latest Run only.
class LevelsCommandTest : public ::testing::Test {
protected:
    // The checker reads the template store, as the level builder does.
    void SetUp() override {
        RegisterContent();
        folder = test_files::MakeTempFolder("levels-test");
        levelFile = folder / "dat.txt";
    }
    void TearDown() override {
        // The level file is a setting outside the fixture and may point into the folder, so it is
        // put back before the folder goes. Later tests in the process would otherwise look for a
        // deleted file.
        GameSystem::UseLevelFile({});
        fs::remove_all(folder);
    }
    // Returns the path so that a call can stand inside the arguments of Run. The stream closes
    // within its statement, so the file is complete by then.
    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name) << text;
        return folder / name;
    }
    int Run(std::vector<std::string> args) {
        // Both streams are emptied first, so a check sees one command's output. To keep an earlier
        // output, copy it before the next Run.
        out.str("");
        err.str("");
        return RunLevelsCommand(args, out, err);
    }
    Engine engine;
    fs::path folder;
    // Just a path at first: a test that needs the file writes dat.txt itself, and others rely on
    // it being absent.
    fs::path levelFile;
    std::ostringstream out, err;
};

TEST_F(LevelsCommandTest, TheShippedLevelFileIsClean) {
    EXPECT_EQ(Run({"check", (AppPaths::ResourceFolder() / "dat.txt").string()}), 0) << out.str();
    EXPECT_EQ(out.str(), "ok\n");
    // Without --levels the command reads the game's own level file, the one checked just above.
    EXPECT_EQ(Run({"list"}), 0);
    const std::string listed = out.str();
    std::ifstream shipped(AppPaths::ResourceFolder() / "dat.txt");
    const auto levels = nlohmann::json::parse(shipped);
    // The list has one line for each level, so its newlines must equal the number of entries in
    // the file's array.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'), static_cast<long>(levels.size()));
}

TEST_F(LevelsCommandTest, CheckReportsEachProblemWithItsPlace) {
    struct Case {
        const char* name;
        std::function<void(SceneData&)> breakIt;
        std::vector<std::string> expected;  // the start of each problem line
    };
    // Matching is exact, with no tolerance: a shift of 0.0001 parts a laser from its data, and
    // 3.001 in place of 3 loses a stage pickup. One change can bring two problems, as when moved
    // laser data fits no laser and the laser is left without data.
    const Case cases[] = {
        {"unknown template",
         [](SceneData& s) { s.LevelData->Grid->at(0).prefabPath = "Prefabs/Grid/Wal"; },
         {"$[0].LevelData.Grid[0].prefabPath: unknown template path \"Prefabs/Grid/Wal\""}},
        {"monster differs in rotation only",
         [](SceneData& s) { s.StageData->at(0).monsters->at(0).transform->rotation->z = 0; },
         {"$[0].StageData[0].monsters[0]: matches no entry of Enemies"}},
        {"laser data away from its emitter",
         [](SceneData& s) { s.LevelData->Lasers->at(0).BasePosition->position->x = 0.0001f; },
         {"$[0].LevelData.Lasers[0].BasePosition: at (1e-04, 0.0, 0.0) matches no placed laser",
          "$[0].LevelData.Projectiles[1]: laser at (0.0, 0.0, 0.0) has no entry in Lasers"}},
        {"laser without data",
         [](SceneData& s) { s.LevelData->Lasers->clear(); },
         {"$[0].LevelData.Projectiles[1]: laser at (0.0, 0.0, 0.0) has no entry in Lasers"}},
        {"stage pickup that is not placed",
         [](SceneData& s) { s.StageData->at(0).projectile->at(0).transform->position->y = 3.001f; },
         {"$[0].StageData[0].projectile[0]: matches no placed pickup or grid piece"}},
        {"placed object without a place",
         [](SceneData& s) { s.LevelData->Enemies->at(0).transform.reset(); },
         {"$[0].LevelData.Enemies[0].transform: has no position",
          "$[0].StageData[0].monsters[0]: matches no entry of Enemies"}},
        // An absent list is left out of the text and reads back as the empty list.
        {"null list", [](SceneData& s) { s.StageData->at(0).DestroyOnRoundStart.reset(); }, {}},
        {"level zero", [](SceneData& s) { s.Level = 0; }, {"$[0].Level: level 0 cannot be played"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new clean level for each case, so whatever is reported comes from that case's change.
        SceneData level = SmallLevel(1);
        c.breakIt(level);
        std::vector<std::string> problems = LevelChecker::Check(Text({level}));
        // The count must be exact, so a surplus problem fails as well. It is an ASSERT because the
        // loop below indexes the expected list by the same i.
        ASSERT_EQ(problems.size(), c.expected.size()) << (problems.empty() ? "" : problems[0]);
        // rfind with position 0 can match only at the start, which makes it a test for a prefix.
        // The rest of the message is free to change.
        for (size_t i = 0; i < problems.size(); ++i) EXPECT_EQ(problems[i].rfind(c.expected[i], 0), 0u) << problems[i];
    }
}

// Unlike Placed this leaves the rotation at 0, so sx stays along x and sy along y. Turned by 90
// degrees, a tall wall would lie flat and no longer part the floor.
GObject Scaled(const std::string& path, float x, float y, float sx, float sy) {
    return GObject{path, MyTransform(MyVector3(x, y, 0), MyVector3(0, 0, 0), MyVector3(sx, sy, 1)), true};
}

// Moves the level's one enemy, and its stage entry with it.
void MoveEnemy(SceneData& s, float x, float y) {
    // Moving one of the two copies alone would add a second problem, a monster that matches no
    // entry of Enemies.
    for (GObject* g : {&s.LevelData->Enemies->at(0), &s.StageData->at(0).monsters->at(0)}) {
        g->transform->position->x = x;
        g->transform->position->y = y;
    }
}

// The small base's floor runs from (-9, -5) to (9, 5); SmallLevel starts the player at (-7, 0),
// the enemy at (6, 2) and the pickup at (-3, 3).
TEST_F(LevelsCommandTest, CheckFindsWhatCannotBePlayedAndWhatIsSurelyAMistake) {
    struct Case {
        const char* name;
        std::function<void(SceneData&)> breakIt;
        std::vector<std::string> expected;  // the start of each problem line
    };
    // A wall scaled to 16 in y reaches across the floor, which is 10 high. At x = 3 it parts the
    // enemy at 6 from the player at -7; at x = -5 it cuts off the pickup at -3 too. The
    // unreachable enemy is an error, the unreachable pickup a warning. An empty expected list
    // means the change is allowed, as with the crates.
    const Case cases[] = {
        {"player outside the arena",
         [](SceneData& s) { s.PlayerTankPosition = MyVector3(-12, 0, 0); },
         {"$[0].PlayerTankPosition: the player's tank starts at (-12.0, 0.0), outside the arena"}},
        {"player inside a wall",
         [](SceneData& s) { s.LevelData->Grid->push_back(Scaled("Prefabs/Grid/Wall", -7, 0, 2, 2)); },
         {"$[0].PlayerTankPosition: the player's tank starts inside a wall, at (-7.0, 0.0)"}},
        {"enemy outside the arena",
         [](SceneData& s) { MoveEnemy(s, 20, 2); },
         {"$[0].LevelData.Enemies[0]: enemy at (20.0, 2.0) is outside the arena"}},
        {"enemy inside a wall",
         [](SceneData& s) { s.LevelData->Grid->push_back(Scaled("Prefabs/Grid/Wall", 6, 2, 2, 2)); },
         {"$[0].LevelData.Enemies[0]: enemy at (6.0, 2.0) is inside a wall"}},
        {"enemy walled off",
         [](SceneData& s) { s.LevelData->Grid->push_back(Scaled("Prefabs/Grid/Wall", 3, 0, 1, 16)); },
         {"$[0].LevelData.Enemies[0]: enemy at (6.0, 2.0) cannot be reached from the player's start"}},
        {"pickup and enemy walled off from the start",
         [](SceneData& s) { s.LevelData->Grid->push_back(Scaled("Prefabs/Grid/Wall", -5, 0, 1, 16)); },
         {"$[0].LevelData.Enemies[0]: enemy at (6.0, 2.0) cannot be reached",
          "$[0].LevelData.Projectiles[0]: warning: pickup at (-3.0, 3.0) cannot be reached"}},
        {"crates are no wall: a tank shoots through them",
         [](SceneData& s) { s.LevelData->Grid->push_back(Scaled("Prefabs/Grid/Crate", 3, 0, 1, 16)); },
         {}},
        {"pickup outside the arena",
         [](SceneData& s) {
             // y = 7 is beyond the floor's edge at 5. The placed pickup and its stage copy move
             // together, so the place is the one thing wrong.
             s.LevelData->Projectiles->at(0).transform->position->y = 7;
             s.StageData->at(0).projectile->at(0).transform->position->y = 7;
         },
         {"$[0].LevelData.Projectiles[0]: warning: pickup at (-3.0, 7.0) is outside the arena"}},
        {"pickup inside a wall",
         [](SceneData& s) { s.LevelData->Grid->push_back(Scaled("Prefabs/Grid/Wall", -3, 3, 1, 1)); },
         {"$[0].LevelData.Projectiles[0]: warning: pickup at (-3.0, 3.0) is inside a wall"}},
        {"enemy entry with a pickup's template",
         [](SceneData& s) { s.LevelData->Enemies->at(0).prefabPath = "Prefabs/Projectile/Heal"; },
         {"$[0].LevelData.Enemies[0].prefabPath: \"Prefabs/Projectile/Heal\" is not an enemy tank's template"}},
        {"zero scale",
         [](SceneData& s) { s.LevelData->Grid->at(0).transform->scale->x = 0; },
         {"$[0].LevelData.Grid[0].transform.scale: scale (0.0, 1.0, 1.0) must be above 0"}},
        {"negative scale",
         [](SceneData& s) { s.LevelData->Projectiles->at(0).transform->scale->y = -1; },
         {"$[0].LevelData.Projectiles[0].transform.scale: scale (1.0, -1.0, 1.0) must be above 0"}},
        {"absurd scale",
         [](SceneData& s) { s.LevelData->Grid->at(0).transform->scale->x = 1000; },
         {"$[0].LevelData.Grid[0].transform.scale: scale (1000.0, 1.0, 1.0) is beyond 50"}},
        {"neither base",
         [](SceneData& s) { s.Map = static_cast<MapType>(7); },
         {"$[0].Map: warning: map 7 is neither base (0 small, 1 medium); the medium base is built"}},
        {"no stages",
         [](SceneData& s) { s.StageData->clear(); },
         {"$[0].StageData: has no stages: the level would be won the moment it starts"}},
        {"the only stage switches on no enemy",
         [](SceneData& s) { s.StageData->at(0).monsters->clear(); },
         {"$[0].StageData[0].monsters: warning: switches on no enemy",
          "$[0].StageData: no stage switches on an enemy"}},
        {"a stage listing one tank twice",
         [](SceneData& s) { s.StageData->at(0).monsters->push_back(s.StageData->at(0).monsters->at(0)); },
         {"$[0].StageData[0].monsters[1]: warning: repeats monsters[0] (same transform): the stage builds one tank "
          "there"}},
        {"one empty stage among others",
         [](SceneData& s) { s.StageData->push_back(StageData()); },
         {"$[0].StageData[1].monsters: warning: switches on no enemy"}},
        {"the highest level number",
         [](SceneData& s) { s.Level = std::numeric_limits<int>::max(); },
         {"$[0].Level: level 2147483647 cannot be played through"}},
        {"level 1000",
         [](SceneData& s) { s.Level = 1000; },
         {"$[0].Level: level 1000 cannot be built from the level file"}},
        {"more objects than a level holds",
         [](SceneData& s) {
             // 501 walls and the 4 objects of SmallLevel make 505. They are spread in rows of 25,
             // with x from -8 to 8.8 and y from -4 to 4, so no spot gets too many. The integer
             // division i / 25 gives the row and must come before the multiplication.
             for (int i = 0; i < 501; ++i)
                 s.LevelData->Grid->push_back(Placed("Prefabs/Grid/Wall", i % 25 * 0.7f - 8, i / 25 * 0.4f - 4));
         },
         {"$[0].LevelData: places 505 objects; a level holds at most 500; the level is not built"}},
        {"thousands of pickups on one point",
         [](SceneData& s) {
             // 5000 + 4 = 5004 objects. The pile on one point would break the limit for one spot
             // as well, yet only the total is reported.
             for (int i = 0; i < 5000; ++i)
                 s.LevelData->Projectiles->push_back(Placed("Prefabs/Projectile/Heal", 1, 1));
         },
         {"$[0].LevelData: places 5004 objects"}},
        {"a stack on one spot",
         [](SceneData& s) {
             // 17 is one more than a spot may hold. The total of 21 is far below 500, and the
             // level's own pickup at (-3, 3) does not count towards this spot.
             for (int i = 0; i < 17; ++i) s.LevelData->Projectiles->push_back(Placed("Prefabs/Projectile/Heal", 1, 1));
         },
         {"$[0].LevelData: places more than 16 objects on one spot, at (1.0, 1.0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneData level = SmallLevel(1);
        c.breakIt(level);
        std::vector<std::string> problems = LevelChecker::Check(Text({level}));
        // Printing the first problem on a mismatch shows what was reported without a debugger.
        ASSERT_EQ(problems.size(), c.expected.size()) << (problems.empty() ? "" : problems[0]);
        for (size_t i = 0; i < problems.size(); ++i) EXPECT_EQ(problems[i].rfind(c.expected[i], 0), 0u) << problems[i];
    }
}

TEST_F(LevelsCommandTest, WarningsAloneStillPassTheCheck) {
    SceneData level = SmallLevel(1);
    // The cast makes a map value outside the enum's two names, which is a warning because the
    // medium base is built in its place.
    level.Map = static_cast<MapType>(7);
    fs::path file = Write("warned.txt", Text({level}));
    EXPECT_EQ(Run({"check", file.string()}), 0);
    EXPECT_EQ(out.str(), file.string() +
                             ": $[0].Map: warning: map 7 is neither base (0 small, 1 medium); the medium "
                             "base is built\nok, with 1 warning\n");
    // The map warning is still there, but a level without stages is an error, and one error is
    // enough for exit code 1.
    level.StageData->clear();
    EXPECT_EQ(Run({"check", Write("broken.txt", Text({level})).string()}), 1);
    // An error that quotes the file's text is still an error, whatever the text says.
    EXPECT_EQ(Run({"check", Write("quoted.txt", R"("x: warning: y")").string()}), 1);
}

TEST_F(LevelsCommandTest, EveryLaserPieceTheContentRegistersIsAKnownTemplate) {
    SceneData level = SmallLevel(1);
    // The laser data at (0, 0) stays in the level. If LaserOrb did not count as a laser emitter,
    // that data would match no placed laser and be reported.
    level.LevelData->Projectiles->at(1).prefabPath = "Prefabs/Projectile/LaserOrb";
    // The fixed beams are no laser emitters: they need no laser record.
    level.LevelData->Projectiles->push_back(Placed("Prefabs/Projectile/Beam", 4, 4));
    level.LevelData->Projectiles->push_back(Placed("Prefabs/Projectile/TimedBeam", -4, -4));
    // Comparing with an empty list, rather than asking for its size, prints the problems when the
    // test fails.
    EXPECT_EQ(LevelChecker::Check(Text({level})), std::vector<std::string>{});
}

TEST_F(LevelsCommandTest, CheckReportsReadingProblemsAndDuplicatesTogether) {
    std::string text = Text({SmallLevel(1), SmallLevel(2), SmallLevel(1)});
    // The text is edited because a SceneData cannot hold a string as its map. find gives the first
    // match, so just the level at $[0] changes, and 7 is the length of "Map":0 with its quotes.
    text.replace(text.find("\"Map\":0"), 7, "\"Map\":\"Small\"");
    fs::path file = Write("levels.txt", text);
    EXPECT_EQ(Run({"check", file.string()}), 1);
    // The wrong map does not end the check: the repeated level number at $[2] is still found and
    // points back to $[0].
    EXPECT_EQ(out.str(), file.string() + ": $[0].Map: expected an integer, found string \"Small\"\n" + file.string() +
                             ": $[2].Level: level 1 is already defined at $[0]\n");

    file = Write("syntax.txt", "[{\"Level\": 1,\n  \"Map\": 0,,\n}]");
    EXPECT_EQ(Run({"check", file.string()}), 1);
    EXPECT_EQ(out.str().rfind(file.string() + ": line 2, column 12: JSON syntax error", 0), 0u) << out.str();

    // An empty file, a bare null, an object where the list belongs and an empty object inside a
    // level must each fail and must not print ok.
    for (const char* text : {"", "null", "{}", "[{\"LevelData\": {\"UIObjectList\": [{}]}}]"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Run({"check", Write("odd.txt", text).string()}), 1);
        EXPECT_NE(out.str(), "ok\n");
    }
}

TEST_F(LevelsCommandTest, CheckSurvivesTruncatedAndScrambledFiles) {
    const std::string good = Text({SmallLevel(1), SmallLevel(2)});
    // The starting text has to be clean, or a problem in a cut-off copy would say nothing about
    // the cut.
    ASSERT_TRUE(LevelChecker::Check(good).empty());
    // A fixed seed gives the same inputs on each run, so a failure can be repeated.
    std::mt19937 random(20240611);
    std::vector<std::string> inputs;
    // Cuts at 0, 7, 14 and so on, always short of the full length, so the closing bracket of the
    // list is missing in each.
    for (size_t cut = 0; cut < good.size(); cut += 7) inputs.push_back(good.substr(0, cut));
    for (int i = 0; i < 400; ++i) {
        std::string s = good;
        // random() % 4 is 0 to 3, so 1 to 4 characters are overwritten. The length stays the same.
        for (int flips = 1 + static_cast<int>(random() % 4); flips > 0; --flips)
            s[random() % s.size()] = "{}[]\":,0-.e9aZ \\\x01\xff"[random() % 18];
        inputs.push_back(s);
    }
    for (int i = 0; i < 100; ++i) {
        // Up to 63 random bytes, which may include zeros and invalid UTF-8.
        std::string s(random() % 64, ' ');
        for (char& ch : s) ch = static_cast<char>(random());
        inputs.push_back(s);
    }
    // 100000 open lists inside each other: a reader that calls itself once per level could run out
    // of stack. The next input does the same with objects and never closes them.
    inputs.push_back(std::string(100000, '[') + std::string(100000, ']'));
    inputs.push_back("[" + std::string(50000, '{'));
    for (const std::string& input : inputs) {
        std::vector<std::string> problems;
        ASSERT_NO_THROW(problems = LevelChecker::Check(input)) << input;
        // A scrambled copy keeps the full length and may still be a valid level, so it just has to
        // be survived. Shorter inputs, such as the cuts and the random bytes, must be reported.
        if (input.size() < good.size()) {
            EXPECT_FALSE(problems.empty()) << input;
        }
    }
}

TEST_F(LevelsCommandTest, ListShowsWhatEachLevelHolds) {
    SceneData two = SmallLevel(2);
    // A second stage without monsters, which the list must show as a 0 and not leave out: enemies
    // 1,0.
    two.StageData->push_back(StageData{2, std::vector<GObject>{}, {}, {}});
    // The plain list command takes its file from this setting, while the calls below name theirs
    // with --levels.
    GameSystem::UseLevelFile(Write("dat.txt", Text({SmallLevel(1), two})));
    EXPECT_EQ(Run({"list"}), 0);
    // SmallLevel has two entries in Projectiles, but the laser is counted under lasers, which
    // leaves 1 pickup.
    EXPECT_EQ(out.str(),
              "level 1  map Small  stages 1  enemies 1  pickups 1  grid 1  lasers 1\n"
              "level 2  map Small  stages 2  enemies 1,0  pickups 1  grid 1  lasers 1\n");
    EXPECT_EQ(Run({"list", "--json", "--levels", (folder / "dat.txt").string()}), 0);
    EXPECT_EQ(out.str(), R"([{"Level":1,"Map":0,"Stages":1,"EnemiesPerStage":[1],"Pickups":1,"Grid":1,"Lasers":1},)"
                         R"({"Level":2,"Map":0,"Stages":2,"EnemiesPerStage":[1,0],"Pickups":1,"Grid":1,"Lasers":1}])"
                         "\n");
    EXPECT_EQ(Run({"list", "--levels", Write("bad.txt", "[{").string()}), 1);
    EXPECT_NE(err.str().find("bad.txt"), std::string::npos);
}

TEST_F(LevelsCommandTest, AddWritesTheLevelsInOrderAndLeavesAPresentLevelAlone) {
    // Levels 1 and 5 leave a gap, so level 3 has to be put between them and not at the end.
    Write("dat.txt", Text({SmallLevel(1), SmallLevel(5)}) + "\n");
    fs::path record = Write("three.json", SceneDataConveter().createJSONText(SmallLevel(3)));
    EXPECT_EQ(Run({"add", record.string(), "--levels", levelFile.string()}), 0) << err.str();
    EXPECT_EQ(out.str(), "added level 3 to " + levelFile.string() + "\n");
    EXPECT_EQ(ReadAll(levelFile), Text({SmallLevel(1), SmallLevel(3), SmallLevel(5)}) + "\n");

    const std::string before = ReadAll(levelFile);
    // The new record has the same number but another map. If it replaced the old one, the file's
    // text would differ from before.
    SceneData other = SmallLevel(3);
    other.Map = MapType::Medium;
    EXPECT_EQ(Run({"add", Write("again.json", SceneDataConveter().createJSONText(other)).string(), "--levels",
                   levelFile.string()}),
              1);
    // The refusal goes to the normal output, although the exit code is 1.
    EXPECT_EQ(out.str(), "level 3 is already in " + levelFile.string() + "; left unchanged\n");
    EXPECT_EQ(ReadAll(levelFile), before);
}

TEST_F(LevelsCommandTest, AddNeverRewritesALevelFileItCannotRead) {
    fs::path record = Write("one.json", SceneDataConveter().createJSONText(SmallLevel(1)));
    // The text breaks off after 25 characters, so the error is placed at column 26, where the next
    // value should begin.
    Write("dat.txt", "[{\"Level\": 4}, {\"Level\": ");
    EXPECT_EQ(Run({"add", record.string(), "--levels", levelFile.string()}), 1);
    EXPECT_NE(err.str().find("line 1, column 26"), std::string::npos) << err.str();
    EXPECT_EQ(ReadAll(levelFile), "[{\"Level\": 4}, {\"Level\": ");

    EXPECT_EQ(Run({"add", Write("broken.json", "{\"Level\": \"x\"}").string(), "--levels", levelFile.string()}), 1);
    // A record file holds one level and not a list, so its paths begin at $ with no index.
    EXPECT_NE(err.str().find("$.Level"), std::string::npos) << err.str();
    EXPECT_EQ(Run({"add", Write("empty.json", "").string(), "--levels", levelFile.string()}), 1);

    // A level file that does not exist yet is started.
    fs::path fresh = folder / "fresh.txt";
    EXPECT_EQ(Run({"add", record.string(), "--levels", fresh.string()}), 0);
    EXPECT_EQ(ReadAll(fresh), Text({SmallLevel(1)}) + "\n");
}

TEST_F(LevelsCommandTest, EveryCommandRefusesFilesItMustNotReadAndSaysWhy) {
    const fs::path fifo = folder / "fifo";
    // No process writes to this FIFO, so a command that simply opened it would hang the test
    // instead of failing it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path huge = folder / "huge.txt";
    std::ofstream(huge).close();
    // Grows the empty file to one byte over the limit without writing 64 MiB of text.
    fs::resize_file(huge, TextResources::kLevelFileLimit + 1);
    // This record is a good one, so when add is refused with it, the cause must be the level file.
    const std::string record = Write("one.json", SceneDataConveter().createJSONText(SmallLevel(1))).string();
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"check", "/dev/zero"}, "/dev/zero is not a regular file (it is a character device)"},
        {{"check", fifo.string()}, fifo.string() + " is not a regular file (it is a FIFO)"},
        {{"check", huge.string()}, huge.string() + " is larger than the 64 MiB limit for this file"},
        {{"list", "--levels", "/dev/zero"}, "is not a regular file"},
        {{"list", "--levels", fifo.string()}, "is not a regular file"},
        {{"add", record, "--levels", "/dev/zero"}, "is not a regular file"},
        {{"add", fifo.string(), "--levels", levelFile.string()}, "is not a regular file"},
        {{"add", "/dev/zero", "--levels", levelFile.string()}, "is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        EXPECT_EQ(Run(c.args), 1);
        // Commands differ in the stream they complain on, so both are searched.
        EXPECT_NE((out.str() + err.str()).find(c.says), std::string::npos) << out.str() << err.str();
    }
    // Two of the cases tried to add an unreadable record to this path. A refused add must not
    // leave a new level file behind.
    EXPECT_FALSE(fs::exists(levelFile));
}

TEST_F(LevelsCommandTest, ANumberBeyondAnyRangeGetsItsPlace) {
    const fs::path file = Write("overflow.txt", "[{\"Level\": 1,\n  \"Map\": 1e999}]");
    EXPECT_EQ(Run({"check", file.string()}), 1);
    EXPECT_EQ(out.str(), file.string() + ": line 2, column 10: JSON syntax error: number overflow parsing '1e999'\n");
    EXPECT_EQ(Run({"list", "--levels", file.string()}), 1);
    EXPECT_NE(err.str().find("line 2, column 10"), std::string::npos) << err.str();
    // The same file now serves as the record, to show that the place is given for that argument as
    // well.
    EXPECT_EQ(Run({"add", file.string(), "--levels", levelFile.string()}), 1);
    EXPECT_NE(err.str().find("line 2, column 10"), std::string::npos) << err.str();
}

TEST_F(LevelsCommandTest, ControlCharactersFromTheFileArePrintedEscaped) {
    SceneData level = SmallLevel(1);
    // Holds an escape, a bell and the two UTF-8 bytes of U+009B, a control character outside
    // ASCII. The literal is split before the 2 because a hex escape takes in as many hex digits as
    // follow it.
    level.LevelData->Grid->at(0).prefabPath =
        "Prefabs/\x1b]0;title\x07\xc2\x9b"
        "2J";
    const fs::path file = Write("levels.txt", Text({level}));
    EXPECT_EQ(Run({"check", file.string()}), 1);
    EXPECT_NE(out.str().find("unknown template path \"Prefabs/\\x1b]0;title\\x07\\u009b2J\""), std::string::npos)
        << out.str();
    // The escaped form being there is not enough: the raw bytes must not reach the terminal as
    // well.
    EXPECT_EQ(out.str().find_first_of("\x1b\x07"), std::string::npos);
}

TEST_F(LevelsCommandTest, AStaleTemporaryFileOfTheLevelFileIsRemovedByTheNextAdd) {
    const fs::path record = Write("one.json", SceneDataConveter().createJSONText(SmallLevel(1)));
    // A half-written temporary with no level file beside it. The add has to start the level file
    // from its record and clear this one away.
    Write("dat.txt.tmp", "[{\"Level\": 7");
    EXPECT_EQ(Run({"add", record.string(), "--levels", levelFile.string()}), 0) << err.str();
    EXPECT_TRUE(TextResources::TemporariesOf(levelFile).empty());
}

TEST_F(LevelsCommandTest, CommandLinesItCannotUnderstandExitWithTwo) {
    // The cases cover no command, an unknown one, too few or too many files, and options that are
    // unknown or out of place. In list --levels --json the second option must not be taken for a
    // file name.
    const std::vector<std::vector<std::string>> cases = {{},
                                                         {"frobnicate"},
                                                         {"check"},
                                                         {"check", "a", "b"},
                                                         {"list", "--levels"},
                                                         {"list", "--levels", "--json"},
                                                         {"list", "--wat"},
                                                         {"add"},
                                                         {"check", "x", "--json"}};
    for (const auto& args : cases) {
        // The first case has no arguments, so args[0] may not be read without asking first.
        SCOPED_TRACE(args.empty() ? "(none)" : args[0]);
        EXPECT_EQ(Run(args), 2);
        EXPECT_NE(err.str().find("Level tool:"), std::string::npos);
    }
    // Asking for help is no mistake: the exit code is 0 and the text goes to the normal output,
    // while the cases above put theirs on the error stream.
    EXPECT_EQ(Run({"help"}), 0);
    EXPECT_EQ(out.str(), LevelsCommandHelp());
}
}  // namespace
