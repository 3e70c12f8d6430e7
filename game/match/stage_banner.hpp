#pragma once
// A banner across the screen as each stage of the match rolls in: "STAGE 2 / 4" (the last one
// "FINAL STAGE"), faded in, held and faded out on game time (so the first waits for play to begin). It only watches the
// running match; nothing in play waits for it.
#include "engine/core/core.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"

class StageBanner : public Component {
public:
    Ref<CanvasGroup> group;
    Ref<Text> caption;
    // Seconds of fading in, of holding, and of fading out.
    float fadeIn = 0.25f;
    float hold = 1.3f;
    float fadeOut = 0.45f;

    void Update() override;

private:
    const void* shownStage = nullptr;
    float age = -1;
};
