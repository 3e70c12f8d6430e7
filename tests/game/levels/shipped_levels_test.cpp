// The shipped level file against the rules the match's tank levels rest on: the player's tank is
// level 1 up to level 15, 2 up to 23 and 3 from 24, and the enemy kinds arrive with those steps.
#include <gtest/gtest.h>

#include <set>
#include <string>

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

TEST_F(ShippedLevelsTest, NumberedFromOneWithoutGapsOnBothArenaBases) {
    ASSERT_TRUE(GameSystem::SceneDatas);
    const auto& levels = *GameSystem::SceneDatas;
    ASSERT_GE(levels.size(), 25u);
    std::set<MapType> maps;
    for (size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].Level, static_cast<int>(i) + 1);
        maps.insert(levels[i].Map);
    }
    EXPECT_EQ(maps, (std::set<MapType>{MapType::Small, MapType::Medium}));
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
    EXPECT_EQ(kindsSeen.size(), 4u) << "plain, minion, elite and boss tanks all appear";
}
}  // namespace
