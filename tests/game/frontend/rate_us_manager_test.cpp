/*
 * Drives the rating prompt through its public calls and checks the sprites, panels and log lines
 * that follow. SetUp builds the prompt's objects by hand and leaves the feedback panel hidden. The
 * tests then pick stars and step the engine to let the delayed answers arrive, or type into the
 * field and press its button. The scaled clock stays at zero throughout, so a delay can only run
 * out on real time.
 */
#include "game/frontend/rate_us_manager.hpp"

#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace {
class RateUsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::timeScale = 0.f;
        prompt = GameObject::Create("Rate Us")->AddComponent<RateUsManager>();
        prompt->MainPanel = CreateUIObject("Main Panel", prompt->transform());
        for (int i = 0; i < 5; ++i)
            prompt->Images.push_back(CreateUIObject("Star", prompt->MainPanel->transform())->AddComponent<Image>());
        // Four separate sprite objects, so comparing pointers tells exactly which one an image
        // shows.
        lit = std::make_shared<Sprite>();
        unlit = std::make_shared<Sprite>();
        submit = std::make_shared<Sprite>();
        noThanks = std::make_shared<Sprite>();
        prompt->StarImg = lit;
        prompt->transparentImg = unlit;
        prompt->Submit = submit;
        prompt->NoThanks = noThanks;
        prompt->FeedbackPanel = CreateUIObject("Feedback", prompt->MainPanel->transform());
        field = CreateUIObject("Field", prompt->FeedbackPanel->transform())->AddComponent<InputField>();
        field->textComponent = CreateUIObject("Text", field->transform())->AddComponent<Text>();
        prompt->NoThanksImg = CreateUIObject("Button", prompt->FeedbackPanel->transform())->AddComponent<Image>();
        // No click listener is added here, so the one counted in the last test comes from the
        // prompt.
        button = prompt->NoThanksImg->gameObject()->AddComponent<Button>();
        prompt->FeedbackPanel->SetActive(false);
    }
    // Frames are 1/60 s. Adding 0.5 rounds to the nearest frame instead of cutting down: 0.95 s
    // gives 57 frames and 0.1 s gives 6.
    void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }

    Engine engine;
    RateUsManager* prompt = nullptr;
    InputField* field = nullptr;
    Button* button = nullptr;
    SpritePtr lit, unlit, submit, noThanks;
};

TEST_F(RateUsManagerTest, FewerThanFiveStarsOpenTheFeedbackPanelAfterARealSecond) {
    prompt->ShowStar(3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(prompt->Images[i]->sprite, i < 3 ? lit : unlit) << i;
    Run(0.95f);
    EXPECT_FALSE(prompt->FeedbackPanel->activeSelf());
    // 57 + 6 = 63 frames, or 1.05 s, just past the one-second delay.
    Run(0.1f);
    EXPECT_TRUE(prompt->FeedbackPanel->activeSelf());
    EXPECT_TRUE(prompt->MainPanel->activeSelf());
}

TEST_F(RateUsManagerTest, ThreeThenFiveStarsWithinASecondRunBothAnswers) {
    LogCapture log;
    prompt->ShowStar(3);
    Run(0.5f);
    prompt->ShowStar(5);
    EXPECT_EQ(prompt->Images[4]->sprite, lit);
    // At 1.1 s only the first answer is due; the five-star one, chosen at 0.5 s, falls due at 1.5
    // s. The second choice does not cancel the first.
    Run(0.6f);
    EXPECT_TRUE(prompt->FeedbackPanel->activeSelf());
    EXPECT_EQ(log.Count("Store review requested"), 0);
    Run(0.5f);
    EXPECT_FALSE(prompt->MainPanel->activeSelf());
    EXPECT_EQ(log.Count("Store review requested"), 1);
}

TEST_F(RateUsManagerTest, TheFeedbackButtonShowsSubmitWhileTextIsTypedAndAlwaysCloses) {
    prompt->FeedbackPanel->SetActive(true);
    prompt->CheckInput();
    EXPECT_EQ(prompt->NoThanksImg->sprite, noThanks);
    field->SetText("a");
    prompt->CheckInput();
    EXPECT_EQ(prompt->NoThanksImg->sprite, submit);
    field->SetText("");
    prompt->CheckInput();
    EXPECT_EQ(prompt->NoThanksImg->sprite, noThanks);
    // CheckInput has run three times by now, and the listener must not have been added again each
    // time.
    EXPECT_EQ(button->onClick.Count(), 1);
    button->Press();
    EXPECT_FALSE(prompt->MainPanel->activeSelf());
}
}  // namespace
