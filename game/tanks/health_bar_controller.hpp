#pragma once
// The bar above a tank: a fill that shows the health share at once (tweened over 0.1 s), a white
// trail behind it that follows only after, and a colour taken from a gradient over the share.
#include "engine/core/core.hpp"
#include "engine/ui/image.hpp"
#include "game/tanks/gradient.hpp"

class HealthBarController : public Component {
public:
    // World units above the tank's centre at which the bar sits.
    static constexpr float Height = 0.2f;
    static constexpr float FillTime = 0.1f;
    static constexpr float TrailTime = 0.2f;

    Ref<Image> HealthBar;
    Ref<Image> WhiteDelayBackground;
    float amount = 0;
    float maximumAmount = 0;
    Gradient gradient;

    float MaximumAmount() const { return maximumAmount; }
    void SetMaximumAmount(float value) { maximumAmount = value; }
    float Amount() const { return amount; }
    // Stores the value limited to 0..MaximumAmount, tweens the fill, then the trail, and recolours.
    void SetAmount(float value);
    // Upright, Height above the parent tank's centre, whatever the tank's heading; call every frame.
    void UpdateTransform();

private:
    float Share() const { return maximumAmount > 0 ? amount / maximumAmount : 0.f; }
};
