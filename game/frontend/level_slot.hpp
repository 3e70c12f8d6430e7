#pragma once
// One level of a picker page: its number, a lock while it is out of reach, the stars earned, and a
// background tinted by the tank tier the level belongs to.
#include "engine/core/core.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/text.hpp"

class LevelSlot : public Component {
public:
    Ref<GameObject> Star1, Star2, Star3;
    Ref<::Text> text;
    // The lock cover; it has an image, tinted with the background.
    Ref<GameObject> Lock;
    // Shown only while unlocked.
    Ref<GameObject> LevelNumber, StarPlaceHolder;
    Ref<GameObject> BackgroundImg;
    SpritePtr Background, LockSprite;

    bool isLock() const;
    // Shows the lock, and hides the number and the stars (or the reverse).
    void SetIsLock(bool value);
    // The number shown; 0 when the text is not a number.
    int Text() const;
    // Shows `n`, puts Background on the background and tints it and the lock by tier: blue below
    // the elite upgrade level, purple up to the boss upgrade level, red from there.
    void SetText(int n);
    // Unlocked only: shows the stars stored under "Level {n} Star"; none without a readable record.
    void CheckStar();
};
