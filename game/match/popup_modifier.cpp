/*
 * Opening and closing share the two tween handles, and each first kills what the other left
 * running, so two tweens never pull the same panel in opposite directions.
 */
#include "game/match/popup_modifier.hpp"

#include "engine/core/tween/tweening.hpp"
#include "engine/ui/ui_tweens.hpp"

namespace {
constexpr float OpenSeconds = 0.2f;
constexpr float CloseSeconds = 0.1f;
constexpr float ClosedScale = 0.7f;
}  // namespace

void PopupModifier::Awake() {
    // The authored scale and alpha must be read before DoDisable below starts changing them.
    if (Popup) normalScale = Popup->transform()->localScale();
    if (BlackBackground) normalFade = BlackBackground->color.a;
    DoDisable(nullptr);
    // Killing with true jumps each tween to its end value, so the closed look is there without
    // waiting 0.1 s.
    if (fade) fade->Kill(true);
    if (scale) scale->Kill(true);
}

void PopupModifier::OnEnable() { DoEnable(); }

void PopupModifier::Start() { DoEnable(); }

void PopupModifier::DoEnable() {
    KillRunning();
    if (BlackBackground) fade = DOFade(BlackBackground.get(), normalFade, OpenSeconds)->SetUpdate(true);
    if (Popup) scale = DOScale(Popup->transform(), normalScale.x, OpenSeconds)->SetUpdate(true);
}

void PopupModifier::DoDisable(std::function<void()> callback) {
    KillRunning();
    if (BlackBackground) fade = DOFade(BlackBackground.get(), 0.f, CloseSeconds)->SetUpdate(true);
    if (!Popup) {
        if (callback) callback();
        return;
    }
    scale = DOScale(Popup->transform(), ClosedScale, CloseSeconds)->SetUpdate(true)->OnComplete(std::move(callback));
}

void PopupModifier::SelfDisable() {
    // The panel may be destroyed before the tween ends, so the callback checks the reference
    // first.
    Ref<PopupModifier> self = this;
    DoDisable([self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

void PopupModifier::KillRunning() {
    if (fade) fade->Kill();
    if (scale) scale->Kill();
}
