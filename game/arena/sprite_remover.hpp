#pragma once
// Clears a sprite (or swaps in another) a moment after its object first shows. The wait is in real
// time, so it happens while the game is paused too.
#include "engine/core/core.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"

class SpriteRemover : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    float timeToDestroy = 0.1f;
    SpritePtr spriteToReplace;

    // Starts ChangeSprite and puts its object on the loading screen's destroy-on-load list.
    void Start() override;

private:
    Coroutine ChangeSprite();
};
