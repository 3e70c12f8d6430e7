#pragma once
// The rate-the-game prompt: a row of stars the player taps. Five stars close the prompt and ask for
// the store-review prompt; fewer open a feedback panel whose button closes the prompt. Whatever is
// typed there goes nowhere.
#include <vector>

#include "engine/core/core.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"

class RateUsManager : public Component {
public:
    int LevelToPopUp = 0;
    // The prompt's panel, closed through its popup animation.
    Ref<GameObject> MainPanel;
    // The star images, left to right.
    std::vector<Ref<Image>> Images;
    // The feedback panel's button face; the button is on the same object.
    Ref<Image> NoThanksImg;
    SpritePtr transparentImg, StarImg;
    Ref<GameObject> FeedbackPanel;
    SpritePtr Submit, NoThanks;

    // Lights stars 1 to `index` (1-based), then answers the rating one second of real time later.
    void ShowStar(int index);
    // Bound to the feedback field's changes: the button shows Submit while the field holds some
    // text, NoThanks while it is empty; either way the button then closes the prompt.
    void CheckInput();
    void DoSubmit();
    // Closes the panel (fade and shrink, then deactivated).
    void TurnOffMainPanel();
    void StarRate5();

private:
    Coroutine CheckStar(int index);
};
