/*
 * Drives an animator with three small clips and checks which clip is current, what its tracks
 * write to the object and its child, and which clip ends are reported. SetUp builds everything on
 * an inactive object, so a test decides when the animator wakes by activating it. From then on
 * engine frames advance the clip by a sixtieth of a second each, and finished clips are collected
 * in a list shared by the tests' checks.
 */
#include <gtest/gtest.h>

#include "engine/core/core.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {
// A shield-like animator: "Idle" loops, "Create" pops the scale in, "ShieldBreak" fades the child
// "Glow" out and ends; triggers "Create" and "Break" lead there.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = GameObject::Create("Shield");
        // Kept inactive until the clips and default are assigned, since enabling starts the
        // default clip at once.
        object->SetActive(false);
        glow = GameObject::Create("Glow", object->transform())->AddComponent<SpriteRenderer>();
        anim = object->AddComponent<Animator>();
        // Track keys are pairs of time and value: Create takes the scale from 0 to 1 over half a
        // second.
        anim->clips = {
            {"Idle", 1, true, "", {}, "", {}},
            {"Create", 0.5f, false, "Idle", {{"", AnimatedProperty::Scale, {{0, 0}, {0.5f, 1}}}}, "", {}},
            {"ShieldBreak", 0.25f, false, "", {{"Glow", AnimatedProperty::ColorA, {{0, 1}, {0.25f, 0}}}}, "", {}},
        };
        anim->transitions = {{"Create", "Create", ""}, {"Break", "ShieldBreak", "Idle"}};
        anim->defaultClip = "Idle";
        anim->SubscribeClipEnd([this](const std::string& clip) { ended.push_back(clip); });
    }

    Engine engine;
    GameObject* object = nullptr;
    SpriteRenderer* glow = nullptr;
    Animator* anim = nullptr;
    std::vector<std::string> ended;
};

TEST_F(AnimatorTest, StartsTheDefaultClipWhenEnabled) {
    EXPECT_EQ(anim->currentClip(), "");
    object->SetActive(true);
    EXPECT_EQ(anim->currentClip(), "Idle");
    EXPECT_FLOAT_EQ(anim->ClipLength("ShieldBreak"), 0.25f);
}

TEST_F(AnimatorTest, ATriggerSetBeforeEnablingIsTakenAtTheNextUpdate) {
    anim->SetTrigger("Create");
    object->SetActive(true);
    EXPECT_EQ(anim->currentClip(), "Idle");
    // Enabling alone leaves the trigger pending; this update takes it and clears it.
    engine.Step();
    EXPECT_EQ(anim->currentClip(), "Create");
    EXPECT_FALSE(anim->IsTriggerSet("Create"));
    // With the step above this makes 15 frames, 0.25 of 0.5 seconds, so the scale is halfway. The
    // frame that takes the trigger therefore also advances the new clip.
    engine.RunFrames(14);
    EXPECT_NEAR(object->transform()->localScale().x, 0.5f, 0.02f);
    engine.RunFrames(16);
    EXPECT_EQ(ended, (std::vector<std::string>{"Create"}));
    EXPECT_EQ(anim->currentClip(), "Idle");
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1);
}

TEST_F(AnimatorTest, TransitionsOnlyLeaveTheirSourceClipAndTriggersWaitForOne) {
    object->SetActive(true);
    anim->Play("Create");
    anim->SetTrigger("Break");
    engine.Step();
    EXPECT_EQ(anim->currentClip(), "Create");
    EXPECT_TRUE(anim->IsTriggerSet("Break"));
    // Create ends after 30 frames and hands over to Idle, the source Break has been waiting for.
    engine.RunFrames(31);
    EXPECT_EQ(anim->currentClip(), "ShieldBreak");
    anim->ResetTrigger("Break");
    EXPECT_FALSE(anim->IsTriggerSet("Break"));
}

TEST_F(AnimatorTest, AClipEndIsReportedOnceAndColourTracksReachChildren) {
    object->SetActive(true);
    anim->SetTrigger("Break");
    engine.RunFrames(8);
    // Eight frames are 0.133 of 0.25 seconds, which leaves an alpha of about 0.467.
    EXPECT_NEAR(glow->color.a, 1 - 8 / 60.f / 0.25f, 0.01f);
    engine.RunFrames(20);
    EXPECT_EQ(ended, (std::vector<std::string>{"ShieldBreak"}));
    EXPECT_FLOAT_EQ(glow->color.a, 0);
    // With no clip to follow, the finished one stays current and must not report its end again.
    EXPECT_EQ(anim->currentClip(), "ShieldBreak");
}

TEST_F(AnimatorTest, LoopingClipsReportEachPass) {
    object->SetActive(true);
    // One frame beyond two seconds, so the one-second loop has finished two passes.
    engine.RunFrames(121);
    EXPECT_EQ(ended, (std::vector<std::string>{"Idle", "Idle"}));
}

TEST_F(AnimatorTest, GameTimeFreezesItUnlessItRunsUnscaled) {
    object->SetActive(true);
    anim->Play("Create");
    Time::timeScale = 0;
    engine.RunFrames(10);
    EXPECT_FLOAT_EQ(anim->clipTime(), 0);
    anim->useUnscaledTime = true;
    engine.RunFrames(6);
    EXPECT_NEAR(anim->clipTime(), 0.1f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownClipsAreReportedAndChangeNothing) {
    object->SetActive(true);
    LogCapture log;
    anim->Play("Dance");
    EXPECT_EQ(anim->currentClip(), "Idle");
    EXPECT_EQ(anim->ClipLength("Dance"), 0);
    // Play and ClipLength each log the unknown name once.
    EXPECT_EQ(log.Count("Animation clip not found: Dance"), 2);
}

TEST_F(AnimatorTest, CopiesKeepClipsButNotListeners) {
    GameObject* copy = Instantiate(object);
    copy->SetActive(true);
    Animator* other = copy->GetComponent<Animator>();
    EXPECT_EQ(other->clips.size(), 3u);
    // Long enough for the copy to finish a pass of Idle. The original stays inactive, so an entry
    // in the list could only come from a copied listener.
    engine.RunFrames(61);
    EXPECT_TRUE(ended.empty());
}
}  // namespace
