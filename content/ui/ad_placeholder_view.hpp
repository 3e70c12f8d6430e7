#pragma once
// Draws what the local ad network has on screen, clearly marked as placeholder ads: the banner strip
// at the bottom centre, the medium-rectangle box above it, and full-screen cards with their title,
// a real-time "close in N" countdown and a close button (a rewarded card can be closed at any time,
// granting nothing before its countdown ends; the others once it has). Draws nothing while another
// ad network (a test double) is installed.
#include "engine/core/core.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

class AdPlaceholderView : public Component {
public:
    // Height of the banner strip above the screen's bottom edge, in units of the 1920 x 1080 layout
    // every canvas of the game shares: menus stay above it.
    static constexpr float BannerTop = 120;

    Ref<GameObject> banner, mrec, card;
    Ref<Text> cardTitle, countdown;
    Ref<Button> closeButton;

    // Makes the view on its own surviving canvas; with a window open, cards wait for the player.
    static AdPlaceholderView* Build();
    void Update() override;
};
