/*
 * Carries a star tap through to its answer: ShowStar paints the row and starts CheckStar, which
 * after a pause either closes the prompt and requests a store review or opens the feedback panel.
 * Both the feedback button and DoSubmit end in TurnOffMainPanel.
 */
#include "game/frontend/rate_us_manager.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "game/match/popup_modifier.hpp"
#include "services/store_review.hpp"

void RateUsManager::ShowStar(int index) {
    // The images count from 0 and the rating from 1, so a rating of 3 lights images 0, 1 and 2.
    for (size_t i = 0; i < Images.size(); ++i)
        if (Images[i]) Images[i]->sprite = static_cast<int>(i) < index ? StarImg : transparentImg;
    StartCoroutine(CheckStar(index));
}

Coroutine RateUsManager::CheckStar(int index) {
    co_await WaitForSecondsRealtime(1.f);
    if (index == 5) {
        TurnOffMainPanel();
        StarRate5();
    } else if (FeedbackPanel) {
        FeedbackPanel->SetActive(true);
    }
}

void RateUsManager::CheckInput() {
    if (!NoThanksImg) return;
    auto* field = FeedbackPanel ? FeedbackPanel->GetComponentInChildren<InputField>(true) : nullptr;
    NoThanksImg->sprite = field && !field->text().empty() ? Submit : NoThanks;
    auto* button = NoThanksImg->GetComponent<Button>();
    if (!button) return;
    // This method runs on each text change, so without clearing, the closing listeners would pile
    // up.
    button->onClick.RemoveAllListeners();
    Ref<RateUsManager> self = this;
    button->onClick.AddListener([self] {
        if (self) self->TurnOffMainPanel();
    });
}

void RateUsManager::DoSubmit() { TurnOffMainPanel(); }

void RateUsManager::TurnOffMainPanel() {
    if (!MainPanel) return;
    if (auto* popup = MainPanel->GetComponent<PopupModifier>()) popup->SelfDisable();
    else MainPanel->SetActive(false);
}

void RateUsManager::StarRate5() { StoreReview::RequestReview(); }
