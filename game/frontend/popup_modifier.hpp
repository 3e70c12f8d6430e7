#pragma once
// The closing behaviour of a popup panel (pause, win, lose menus). Until the fade-and-shrink
// animation exists, closing deactivates the panel at once.
#include "engine/core/core.hpp"

class PopupModifier : public Component {
public:
    // Closes the panel and deactivates its object.
    void SelfDisable();
};
