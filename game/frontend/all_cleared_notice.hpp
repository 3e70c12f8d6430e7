#pragma once
// The level picker's word to a player who has cleared every level: a popup with the stars earned
// over all levels, shown the first time the picker opens after the last level was won ("AllClearedSeen"
// keeps the level count it was shown for, so new levels cleared later earn it again).
#include "engine/core/core.hpp"
#include "engine/ui/text.hpp"

class AllClearedNotice : public Component {
public:
    // The popup; it carries a PopupModifier.
    Ref<GameObject> Panel;
    // Shows "stars earned / stars to earn".
    Ref<Text> StarsLabel;

    // True when every playable level has been won.
    static bool EveryLevelCleared();
    // Closes the popup.
    void Close();

    // Opens the popup when every level is cleared and it was not shown for this level count yet.
    void Start() override;
};
