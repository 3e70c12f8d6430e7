#pragma once
// The player's health in a corner of the screen, for a glance away from the fight: a bar that
// copies the one above the player's tank (its fill, colour and white trail of recent damage) and
// the health left as a number. Empty and "0" once the player's tank is gone.
#include "engine/core/core.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

class PlayerHealthHud : public Component {
public:
    Ref<Image> fill;
    Ref<Image> trail;
    Ref<Text> number;
    // A dark copy of the number behind it.
    Ref<Text> numberShadow;

    void LateUpdate() override;
};
