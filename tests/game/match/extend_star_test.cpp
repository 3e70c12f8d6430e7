/*
 * Checks that a star grows from zero to its authored scale each time it is switched on, then calls
 * its subscribers. The star is built switched off, so a test can subscribe before the first pop-in
 * starts.
 */
#include "game/match/extend_star.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class ExtendStarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With game time stopped, growth can come from unscaled time alone.
        Time::timeScale = 0.f;
        GameObject* object = GameObject::Create("Star");
        object->SetActive(false);
        object->transform()->SetLocalScale({2, 2, 1});
        star = object->AddComponent<ExtendStar>();
        star->expandDuration = 0.5f;
    }
    float Scale() const { return star->transform()->localScale().x; }

    Engine engine;
    ExtendStar* star = nullptr;
};

TEST_F(ExtendStarTest, PopsInFromNothingToItsSizeOnUnscaledTimeThenTellsSubscribersInOrder) {
    std::vector<std::string> calls;
    star->SubscribeOnExpandComplete([&] { calls.push_back("first"); });
    star->SubscribeOnExpandComplete([&] { calls.push_back("second"); });
    star->gameObject()->SetActive(true);
    EXPECT_EQ(Scale(), 0.f);
    // Half of the 0.5 s pop-in; the next 15 frames complete it.
    engine.RunFrames(15);
    EXPECT_GT(Scale(), 0.f);
    EXPECT_TRUE(calls.empty());
    engine.RunFrames(15);
    EXPECT_FLOAT_EQ(Scale(), 2.f);
    EXPECT_EQ(star->transform()->localScale().z, 1.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    star->gameObject()->SetActive(false);
    star->gameObject()->SetActive(true);
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(Scale(), 2.f) << "a later pop-in grows to the same size";
    // Two subscribers, called twice: a subscription outlasts the first pop-in.
    EXPECT_EQ(calls.size(), 4u);
}

// Switching off at frame 10 leaves a partial scale, which must not be taken as the new target.
TEST_F(ExtendStarTest, AStarShownAgainMidPopStillGrowsToItsAuthoredSize) {
    star->gameObject()->SetActive(true);
    engine.RunFrames(10);
    star->gameObject()->SetActive(false);
    star->gameObject()->SetActive(true);
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(Scale(), 2.f);
}
}  // namespace
