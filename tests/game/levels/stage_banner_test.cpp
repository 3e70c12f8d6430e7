/*
 * Plays a shipped level through its three stages and follows the banner's caption and opacity,
 * clearing a wave by switching its tanks off.
 */
#include "game/match/stage_banner.hpp"

#include "game/match/game_controller.hpp"
#include "game/match/match_runner.hpp"
#include "tests/game/levels/shipped_game_fixture.hpp"

namespace {
using StageBannerTest = ShippedGameTest;

TEST_F(StageBannerTest, EachStageRollsInUnderABannerThatComesAndGoes) {
    ASSERT_TRUE(StartDataLevel(3));
    Frames(2);
    StageBanner* banner = FindObjectOfType<StageBanner>();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->caption->text, "STAGE 1 / 3");

    Frames(30);
    EXPECT_EQ(banner->group->alpha, 1);
    // 152 frames have run by now, about 2.5 s.
    Frames(120);
    EXPECT_EQ(banner->group->alpha, 0) << "gone again before the fight gets going";

    GameController* match = GameController::Instance();
    for (const char* next : {"STAGE 2 / 3", "FINAL STAGE"}) {
        for (const Ref<GameObject>& tank : match->CurrentStage()->monsters)
            if (tank) tank->SetActive(false);
        // Three seconds cover the wait between stages. The last caption drops the count.
        Frames(60 * 3);
        EXPECT_EQ(banner->caption->text, next);
    }
}
}  // namespace
