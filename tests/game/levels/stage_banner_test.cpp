#include "game/match/stage_banner.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/content.hpp"
#include "engine/core/app_paths.hpp"
#include "engine/core/core.hpp"
#include "engine/core/player_prefs.hpp"
#include "game/core/game_system.hpp"
#include "game/match/game_controller.hpp"
#include "game/match/match_runner.hpp"

namespace {
class StageBannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/stage-banner-XXXXXX";
        folder = mkdtemp(pattern);
        AppPaths::SetDataFolder(folder);
        PlayerPrefs::Load(folder);
        RegisterContent();
        GameSystem::LoadData();
    }
    void TearDown() override {
        AppPaths::SetDataFolder({});
        std::filesystem::remove_all(folder);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.f / 60.f);
    }

    Engine engine;
    std::filesystem::path folder;
};

TEST_F(StageBannerTest, EachStageRollsInUnderABannerThatComesAndGoes) {
    ASSERT_TRUE(StartDataLevel(3));
    Frames(2);
    StageBanner* banner = FindObjectOfType<StageBanner>();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->caption->text, "STAGE 1 / 3");

    Frames(30);
    EXPECT_EQ(banner->group->alpha, 1);
    Frames(120);
    EXPECT_EQ(banner->group->alpha, 0) << "gone again before the fight gets going";

    GameController* match = GameController::Instance();
    for (const char* next : {"STAGE 2 / 3", "FINAL STAGE"}) {
        for (const Ref<GameObject>& tank : match->CurrentStage()->monsters)
            if (tank) tank->SetActive(false);
        Frames(60 * 3);
        EXPECT_EQ(banner->caption->text, next);
    }
}
}  // namespace
