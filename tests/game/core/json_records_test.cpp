/*
 * Pins down the JSON text of the level records in both directions. Records go through their
 * converters to text that is compared letter for letter, and text goes back into records, gives no
 * object, or throws an error naming its place. The two directions are tied together by round
 * trips, where reading must restore what writing was given. An engine is needed only where a game
 * object is created.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "game/core/game_system.hpp"
#include "game/core/json_io.hpp"
#include "game/core/json_read_error.hpp"
#include "game/core/json_write_error.hpp"
#include "game/core/level_converter.hpp"
#include "game/core/level_stars_converter.hpp"
#include "game/core/scene_data_conveter.hpp"
#include "game/core/stage_data_converter.hpp"

namespace {
// Rotation and scale are fixed, so records differ only in path, position and the enabled flag.
GObject Placed(const std::string& path, MyVector3 at, bool enabled = true) {
    return GObject{path, MyTransform(at, MyVector3(0, 0, 90), MyVector3(1, 1, 1)), enabled};
}

TEST(JsonRecordsTest, WritesCompactMembersInDeclaredOrderWithShortFloatsAndIntegerEnums) {
    SceneData level;
    level.Level = 2;
    level.Map = MapType::Small;
    // Shows the float forms: 0.1f is written as 0.1 and a whole 0 as 0.0, while the integer Level
    // stays a plain 2.
    level.PlayerTankPosition = MyVector3(0.1f, -4.5f, 0);
    level.LevelData->Enemies->push_back(Placed("Prefabs/Enemy/Enemy", MyVector3(3, 1.25f, 0), false));
    StageData stage;
    stage.StageNumber = 1;
    // The stage gets the same enemy as the level, so the same object text must appear in both
    // places.
    stage.monsters->push_back(level.LevelData->Enemies->front());
    level.StageData->push_back(stage);
    EXPECT_EQ(SceneDataConveter().createJSONText(level),
              R"({"Level":2,"Map":0,"PlayerTankPosition":{"x":0.1,"y":-4.5,"z":0.0},)"
              R"("LevelData":{"Projectiles":[],"Enemies":[{"prefabPath":"Prefabs/Enemy/Enemy","transform":)"
              R"({"position":{"x":3.0,"y":1.25,"z":0.0},"rotation":{"x":0.0,"y":0.0,"z":90.0},)"
              R"("scale":{"x":1.0,"y":1.0,"z":1.0}},"isEnable":false}],"Grid":[],"Lasers":[],"UIObjectList":[]},)"
              R"("StageData":[{"StageNumber":1,"monsters":[{"prefabPath":"Prefabs/Enemy/Enemy","transform":)"
              R"({"position":{"x":3.0,"y":1.25,"z":0.0},"rotation":{"x":0.0,"y":0.0,"z":90.0},)"
              R"("scale":{"x":1.0,"y":1.0,"z":1.0}},"isEnable":false}],"projectile":[],"DestroyOnRoundStart":[]}]})");
    EXPECT_EQ(LevelStarsConverter().createJSONText(LevelStars{4, true, false, true}),
              R"({"Level":4,"Star1":true,"Star2":false,"Star3":true})");
}

TEST(JsonRecordsTest, FloatsUseTheShortestTextThatReadsBackAsTheSameFloat) {
    struct Case {
        float value;
        const char* text;
    };
    // 0.1f is not exactly 0.1, but the short text still reads back as the same float. Ten sevenths
    // needs eight digits for that.
    const Case cases[] = {{0.1f, "0.1"},    {1.0f, "1.0"},     {10.0f / 7.0f, "1.4285715"},
                          {-0.5f, "-0.5"},  {100.0f, "100.0"}, {-0.0f, "-0.0"},
                          {1e10f, "1e+10"}, {1e-7f, "1e-07"},  {3.4028235e38f, "3.4028235e+38"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = JsonIO::WriteText(c.value);
        EXPECT_EQ(text, c.text);
        // Compares bits, because 0.0f equals -0.0f and a lost sign would pass a plain float
        // comparison.
        EXPECT_EQ(std::bit_cast<uint32_t>(JsonIO::ReadText<float>(text, {}).value()), std::bit_cast<uint32_t>(c.value));
    }
    // Every finite float survives the trip bit for bit.
    std::mt19937 random(1234);
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns rather than random values, so tiny and huge exponents and both signs
        // turn up. The fixed seed repeats the same floats on each run.
        float f = std::bit_cast<float>(static_cast<uint32_t>(random()));
        // Patterns whose eight exponent bits are all ones are infinities or NaN, about 1 in 256,
        // so some 78 of the 20000 are skipped.
        if (!std::isfinite(f)) continue;
        ASSERT_EQ(std::bit_cast<uint32_t>(JsonIO::ReadText<float>(JsonIO::WriteText(f), {}).value()),
                  std::bit_cast<uint32_t>(f))
            << JsonIO::WriteText(f);
    }
    // JSON has no NaN, so writing one fails instead of producing text that could not be read.
    EXPECT_THROW(JsonIO::WriteText(std::numeric_limits<float>::quiet_NaN()), JsonWriteError);
}

TEST(JsonRecordsTest, AbsentMembersKeepConstructorValuesAndUnknownOnesAreIgnored) {
    SceneData level =
        SceneDataConveter().getObjectfromText(R"({"level": 3, "Extra": [1, 2], "LevelData": {}})").value();
    // The text spells the member in lower case.
    EXPECT_EQ(level.Level, 3);  // letter case is ignored when no member matches exactly
    EXPECT_EQ(level.Map, MapType::Medium);
    EXPECT_TRUE(level.PlayerTankPosition->Equals(MyVector3(0, 0, 0)));
    ASSERT_TRUE(level.StageData);
    EXPECT_TRUE(level.StageData->empty());
    // Checks each optional before the next line dereferences it. The text's LevelData is an empty
    // object, so these lists come from the constructor.
    ASSERT_TRUE(level.LevelData && level.LevelData->Enemies && level.LevelData->Lasers);
    EXPECT_TRUE(level.LevelData->Enemies->empty());

    // Constructor-built records: a member missing from the text is the parameter's default.
    GObject g = JsonIO::ReadText<GObject>(R"({"transform": {"position": {"y": 2}}})", {}).value();
    // The text gives only y, so x and z become 0.
    EXPECT_TRUE(g.transform->position->Equals(MyVector3(0, 2, 0)));
    // The missing rotation and scale stay absent; they do not turn into zero or unit vectors.
    EXPECT_FALSE(g.transform->rotation);
    EXPECT_FALSE(g.transform->scale);
}

TEST(JsonRecordsTest, NullMembersAreLeftOutAndReadBackAsTheConstructorMadeThem) {
    LevelData data;
    data.Enemies.reset();
    const std::string text = data.toJson();
    EXPECT_EQ(text, R"({"Projectiles":[],"Grid":[],"Lasers":[],"UIObjectList":[]})");
    // This round trip is not exact: the absent list was left out of the text, so the reader keeps
    // the empty list its constructor made.
    LevelData back = LevelConverter().getObjectfromText(text).value();
    ASSERT_TRUE(back.Enemies);
    EXPECT_TRUE(back.Enemies->empty());
    // An explicit null sets the member absent.
    SceneData level =
        SceneDataConveter().getObjectfromText(R"({"LevelData": null, "PlayerTankPosition": null})").value();
    // Unlike a missing member, a written null overrides the constructor's value.
    EXPECT_FALSE(level.LevelData);
    EXPECT_FALSE(level.PlayerTankPosition);
}

TEST(JsonRecordsTest, EmptyTextOrNullGivesNoObject) {
    for (const char* text : {"", "  \n\t", "null"}) {
        SCOPED_TRACE(text);
        // An absent result rather than an exception, so blank text can be told apart from
        // malformed text.
        EXPECT_EQ(SceneDataConveter().getObjectfromText(text), std::nullopt);
        EXPECT_EQ(GameSystem::SceneListConverter().getObjectfromText(text), std::nullopt);
    }
}

TEST(JsonRecordsTest, TextTheReaderCannotTakeThrowsWithItsPlace) {
    struct Case {
        const char* text;
        const char* where;  // "line:column" for syntax errors, else the path
    };
    // Lines and columns count from 1, list indexes from 0. In the first case the brace is the
    // tenth character of the second line; in the second the text ends after 13 characters, so the
    // error is at 14. Wrong types and values out of range are reported by path: 3000000000 exceeds
    // the largest 32-bit int, 2147483647, and 1e300 exceeds the largest float.
    const Case cases[] = {
        {"[{\"Level\": 1,\n  \"Map\": }]", "2:10"},
        {"[{\"Level\": 1}", "1:14"},
        {"[{\"Level\": \"one\"}]", "$[0].Level"},
        {"[{\"Level\": 1.5}]", "$[0].Level"},
        {"[{\"Level\": 3000000000}]", "$[0].Level"},
        {"[{\"Map\": true}]", "$[0].Map"},
        {"[{}, {\"PlayerTankPosition\": {\"x\": \"0\"}}]", "$[1].PlayerTankPosition.x"},
        {"[{\"PlayerTankPosition\": {\"x\": 1e300}}]", "$[0].PlayerTankPosition.x"},
        {"[{\"LevelData\": {\"Enemies\": {}}}]", "$[0].LevelData.Enemies"},
        {"[{\"LevelData\": {\"Grid\": [null]}}]", "$[0].LevelData.Grid[0]"},
        {"[{\"StageData\": [{\"monsters\": [{\"isEnable\": 1}]}]}]", "$[0].StageData[0].monsters[0].isEnable"},
        {"[{\"LevelData\": {\"UIObjectList\": [{}]}}]", "$[0].LevelData.UIObjectList[0]"},
        {"{\"Level\": 1}", "$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            GameSystem::SceneListConverter().getObjectfromText(c.text);
            // Reached only if nothing was thrown. It records a failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "no error";
        } catch (const JsonReadError& e) {
            std::string where =
                e.isSyntaxError() ? std::to_string(e.line()) + ":" + std::to_string(e.column()) : e.path();
            EXPECT_EQ(where, c.where) << e.what();
        }
    }
}

TEST(JsonRecordsTest, AUIObjectCannotBeWrittenEither) {
    // Must exist before the game object below is created.
    Engine engine;
    LevelData data;
    data.UIObjectList->emplace_back(GameObject::Create("button"));
    // One UI object makes the whole record fail, even though its other lists are empty and could
    // be written.
    EXPECT_THROW(data.toJson(), JsonWriteError);
}

TEST(JsonRecordsTest, TextAndListsRoundTrip) {
    std::vector<StageData> stages(2);
    stages[0].StageNumber = 1;
    stages[1].StageNumber = 2;
    // The path mixes a quote, a backslash, a line break, a tab, a control character and a
    // non-ASCII letter, so both escaping and plain copying are tested.
    stages[1].projectile->push_back(Placed("odd \"name\"\\\n\ttab\x01 é", MyVector3(-8.75f, 4, 0)));
    const std::string text = StageDataConverter().createJSONText(stages);
    std::vector<StageData> back = StageDataConverter().getObjectfromText(text).value();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].StageNumber, 2);
    EXPECT_EQ(back[1].projectile->at(0).prefabPath, "odd \"name\"\\\n\ttab\x01 é");
    EXPECT_TRUE(back[1].projectile->at(0).transform->Equals(stages[1].projectile->at(0).transform));
    // Writing the result again also covers the members not compared one by one above.
    EXPECT_EQ(StageDataConverter().createJSONText(back), text);
}

TEST(JsonRecordsTest, VectorAndTransformEqualityIsExact) {
    MyVector3 a(1, 2, 3);
    EXPECT_TRUE(a.Equals(MyVector3(1, 2, 3)));
    // Near 2 neighbouring floats lie about 0.00000024 apart, so 2.00001f is a different value, and
    // no tolerance hides it.
    EXPECT_FALSE(a.Equals(MyVector3(1, 2.00001f, 3)));
    EXPECT_FALSE(a.Equals(std::optional<MyVector3>()));
    MyTransform t(a, a, a);
    EXPECT_TRUE(t.Equals(MyTransform(a, a, a)));
    EXPECT_FALSE(t.Equals(MyTransform(a, MyVector3(1, 2, 3.5f), a)));
    EXPECT_FALSE(t.Equals(MyTransform(a, a, std::nullopt)));
    EXPECT_FALSE(t.Equals(std::optional<MyTransform>()));
    // Two absent vectors count as equal, whereas an absent one never matches a present one in the
    // checks above.
    EXPECT_TRUE(MyTransform(a, std::nullopt, std::nullopt).Equals(MyTransform(a, std::nullopt, std::nullopt)));
}
}  // namespace
