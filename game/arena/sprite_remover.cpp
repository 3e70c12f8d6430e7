/*
 * Start launches a coroutine that waits, empties the renderer's sprite and then assigns the
 * replacement if one is set.
 */
#include "game/arena/sprite_remover.hpp"

#include "game/core/i_destroy_on_load_list.hpp"

void SpriteRemover::Start() {
    StartCoroutine(ChangeSprite());
    if (IDestroyOnLoadList* loading = IDestroyOnLoadList::Instance()) loading->AddDestroyOnLoad(gameObject());
}

Coroutine SpriteRemover::ChangeSprite() {
    co_await WaitForSecondsRealtime(timeToDestroy);
    // The renderer may be gone by the end of the wait.
    if (!spriteRenderer) co_return;
    spriteRenderer->sprite = nullptr;
    if (spriteToReplace) spriteRenderer->sprite = spriteToReplace;
}
