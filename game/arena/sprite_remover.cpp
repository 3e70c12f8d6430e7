#include "game/arena/sprite_remover.hpp"

void SpriteRemover::Start() { StartCoroutine(ChangeSprite()); }

Coroutine SpriteRemover::ChangeSprite() {
    co_await WaitForSecondsRealtime(timeToDestroy);
    if (!spriteRenderer) co_return;
    spriteRenderer->sprite = nullptr;
    if (spriteToReplace) spriteRenderer->sprite = spriteToReplace;
}
