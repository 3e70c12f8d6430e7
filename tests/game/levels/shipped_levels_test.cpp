// The shipped level file against the rules the match's tank levels rest on: the player's tank is
// level 1 up to level 15, 2 up to 23 and 3 from 24, and the enemy kinds arrive with those steps.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/ui/loading_curtain.hpp"
#include "game/core/game_system.hpp"

namespace {
class ShippedLevelsTest : public ::testing::Test {
protected:
    void SetUp() override { GameSystem::LoadData(); }
};

// The lowest level at which each enemy template may appear.
int FirstLevelFor(const std::string& prefabPath) {
    if (prefabPath == "Prefabs/Enemy/Elite") return 16;
    if (prefabPath == "Prefabs/Enemy/Boss") return 24;
    return 1;
}

TEST_F(ShippedLevelsTest, DataAndHandBuiltLevelsTogetherNumberFromOneWithoutGapsOrDoubles) {
    ASSERT_TRUE(GameSystem::SceneDatas);
    std::multiset<int> numbers(LoadingCurtain::HandBuiltLevels.begin(), LoadingCurtain::HandBuiltLevels.end());
    std::set<MapType> maps;
    for (const SceneData& level : *GameSystem::SceneDatas) {
        numbers.insert(level.Level);
        maps.insert(level.Map);
    }
    ASSERT_GE(numbers.size(), 32u) << "four full pages of the level picker";
    int expected = 1;
    for (int n : numbers) EXPECT_EQ(n, expected++);
    EXPECT_EQ(maps, (std::set<MapType>{MapType::Small, MapType::Medium}));
}

TEST_F(ShippedLevelsTest, BossesFightOnlyInHandBuiltLevels) {
    ASSERT_TRUE(GameSystem::SceneDatas);
    for (const SceneData& level : *GameSystem::SceneDatas)
        for (const GObject& enemy : *level.LevelData->Enemies)
            EXPECT_NE(enemy.prefabPath, "Prefabs/Enemy/Boss") << "level " << level.Level;
}

TEST_F(ShippedLevelsTest, EveryStageSendsEnemiesOfKindsTheLevelAllows) {
    ASSERT_TRUE(GameSystem::SceneDatas);
    std::set<std::string> kindsSeen;
    for (const SceneData& level : *GameSystem::SceneDatas) {
        ASSERT_TRUE(level.StageData && !level.StageData->empty()) << "level " << level.Level;
        for (const StageData& stage : *level.StageData)
            EXPECT_FALSE(stage.monsters->empty()) << "level " << level.Level << " stage " << stage.StageNumber;
        for (const GObject& enemy : *level.LevelData->Enemies) {
            EXPECT_GE(level.Level, FirstLevelFor(enemy.prefabPath)) << enemy.prefabPath;
            kindsSeen.insert(enemy.prefabPath);
        }
    }
    EXPECT_EQ(kindsSeen.size(), 3u) << "plain, minion and elite tanks all appear in data levels";
}
}  // namespace
