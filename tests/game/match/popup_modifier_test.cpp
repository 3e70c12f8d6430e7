/*
 * Samples the panel's scale and the background's alpha at chosen moments while a popup opens and
 * closes. Activating the object starts the opening; SelfDisable and DoDisable both play the
 * closing, but only SelfDisable deactivates the object at its end. Time scale is zero throughout,
 * so the animation has to advance on unscaled time.
 */
#include "game/match/popup_modifier.hpp"

#include <gtest/gtest.h>

namespace {
// A hidden popup whose panel is authored at scale 1.2 over a background at alpha 0.6; the game is
// frozen, as behind every menu.
class PopupModifierTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::timeScale = 0.f;
        GameObject* root = CreateUIObject("Menu");
        // Hidden before the popup is added, so opening cannot begin until the authored scale and
        // alpha are set and both parts are linked.
        root->SetActive(false);
        background = CreateUIObject("Black Background", root->transform())->AddComponent<Image>();
        background->color = {0, 0, 0, 0.6f};
        panel = CreateUIObject("Panel", root->transform())->GetComponent<RectTransform>();
        panel->SetLocalScale({1.2f, 1.2f, 1});
        popup = root->AddComponent<PopupModifier>();
        popup->BlackBackground = background;
        popup->Popup = panel;
    }
    float Scale() const { return panel->localScale().x; }
    float Alpha() const { return background->color.a; }
    // Adding 0.5 rounds to the nearest frame: 0.05 s is 3 frames and 0.07 s is 4.
    void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }

    Engine engine;
    Image* background = nullptr;
    RectTransform* panel = nullptr;
    PopupModifier* popup = nullptr;
};

TEST_F(PopupModifierTest, OpensFromItsClosedLookToItsAuthoredLookInAFifthOfASecond) {
    popup->gameObject()->SetActive(true);
    // No frame has run yet, so activation itself must apply the closed look; otherwise the
    // full-size panel could flash up first.
    EXPECT_FLOAT_EQ(Scale(), 0.7f);
    EXPECT_FLOAT_EQ(Alpha(), 0.f);
    Run(0.1f);
    EXPECT_GT(Scale(), 0.7f);
    EXPECT_LT(Scale(), 1.2f);
    Run(0.15f);
    EXPECT_FLOAT_EQ(Scale(), 1.2f);
    EXPECT_FLOAT_EQ(Alpha(), 0.6f);
}

TEST_F(PopupModifierTest, SelfDisableFadesAndShrinksThenDeactivates) {
    popup->gameObject()->SetActive(true);
    Run(0.3f);
    popup->SelfDisable();
    Run(0.05f);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_LT(Scale(), 1.2f);
    // Seven frames in all since closing began, about 0.117 s; after three the popup was still
    // active.
    Run(0.07f);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Scale(), 0.7f);
    EXPECT_FLOAT_EQ(Alpha(), 0.f);

    // Reopening must aim for the authored 1.2, not for the 0.7 that closing left on the panel.
    popup->gameObject()->SetActive(true);
    Run(0.25f);
    EXPECT_FLOAT_EQ(Scale(), 1.2f) << "it opens again like the first time";
}

TEST_F(PopupModifierTest, APopupShownAgainWhileClosingStaysShown) {
    popup->gameObject()->SetActive(true);
    Run(0.3f);
    popup->SelfDisable();
    Run(0.05f);
    // Hiding and showing in the same frame interrupts the closing. If it ran on, it would
    // deactivate the popup within the 18 frames below.
    popup->gameObject()->SetActive(false);
    popup->gameObject()->SetActive(true);
    Run(0.3f);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Scale(), 1.2f);
}

TEST_F(PopupModifierTest, DoDisableRunsItsCallbackWhenTheShrinkingEnds) {
    popup->gameObject()->SetActive(true);
    Run(0.3f);
    int calls = 0;
    popup->DoDisable([&] { ++calls; });
    Run(0.05f);
    EXPECT_EQ(calls, 0);
    Run(0.07f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
}

TEST_F(PopupModifierTest, WithoutAPanelClosingIsImmediate) {
    // With no panel there is nothing to shrink, so the object must be inactive before any frame
    // runs.
    popup->Popup = nullptr;
    popup->gameObject()->SetActive(true);
    popup->SelfDisable();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}
}  // namespace
