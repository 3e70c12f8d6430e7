/*
 * Runs fill, fade and move tweens with the time scale at 0 to show that those on unscaled time
 * finish, and that a running fade ends when its element is destroyed.
 */
#include "engine/ui/ui_tweens.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"

TEST_F(UiTestScene, UiTweensOnUnscaledTimePlayWhileTheGameIsPausedAndDieWithTheirElement) {
    GameObject* bar = Place("Bar", {400, 300}, {200, 20});
    Image* image = bar->AddComponent<Image>();
    image->SetFillAmount(0);
    CanvasGroup* group = bar->AddComponent<CanvasGroup>();
    RectTransform* rect = bar->GetComponent<RectTransform>();
    Time::timeScale = 0;
    DOFillAmount(image, 1, 0.5f)->SetEase(Ease::Linear)->SetUpdate(true);
    DOFade(group, 0, 0.5f)->SetEase(Ease::Linear)->SetUpdate(true);
    DOAnchorPos(rect, {100, 300}, 0.5f)->SetUpdate(true);
    DOFillAmount(image, 0, 0.1f);  // scaled time: waits while paused
    // At 60 frames a second, 15 frames are 0.25 s, half of each 0.5 s tween; the 20 frames after
    // that pass the end.
    Step(15);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 0.05f);
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    Step(20);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.f);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{100, 300}));

    auto fade = DOFade(image, 0, 1)->SetUpdate(true);
    // The fade lasts 1 s, so two frames later only the destruction can have ended it.
    Destroy(bar);
    Step(2);
    EXPECT_FALSE(fade->IsActive());
}
