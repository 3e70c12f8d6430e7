#pragma once
// The template of the rate-the-game prompt ("Prefabs/UI/RateUsPopup"): its own canvas above the
// menus, a dimmed screen, a panel with five stars to tap, a close button for "not now", and a hidden
// feedback panel with a text field and one button.
class GameObject;

class RateUsPopup {
public:
    static constexpr const char* Path = "Prefabs/UI/RateUsPopup";

    // The registered template, made on first use in this engine.
    static GameObject* Template();
};
