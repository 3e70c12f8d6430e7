/*
 * Turns a health amount into a fill, a trailing fill and a colour. Set the maximum before the
 * amount, which is clamped to it.
 */
#include "game/tanks/health_bar_controller.hpp"

#include <algorithm>

#include "engine/ui/ui_tweens.hpp"

void HealthBarController::SetAmount(float value) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    amount = std::clamp(value, 0.f, std::max(maximumAmount, 0.f));
    if (HealthBar) {
        // The tween may finish after the bar is destroyed; the Ref then reads empty.
        Ref<HealthBarController> self = this;
        DOFillAmount(HealthBar.get(), Share(), FillTime)->OnComplete([self] {
            // The trail reads the amount as it is when the fill has arrived.
            if (self && self->WhiteDelayBackground)
                DOFillAmount(self->WhiteDelayBackground.get(), self->Share(), TrailTime)->SetEase(Ease::InCubic);
        });
        HealthBar->color = gradient.Evaluate(Share());
    }
}

void HealthBarController::UpdateTransform() {
    Transform* tank = transform()->parent();
    if (!tank) return;
    transform()->SetEulerAngles(Vector3::zero());
    transform()->SetPosition(tank->position() + Vector3{0, Height, 0});
}
