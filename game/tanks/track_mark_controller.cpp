/*
 * Fades one mark object from its sprite's own colour; alpha passes 0 after about 0.23 s, before
 * the destroy requested in Start falls due.
 */
#include "game/tanks/track_mark_controller.hpp"

void TrackMarkController::Start() {
    Destroy(gameObject(), LifeTime);
    alpha = StartAlpha;
    spriteRenderer = GetComponent<SpriteRenderer>();
    if (spriteRenderer) trackColor = spriteRenderer->color;
}

void TrackMarkController::Update() {
    alpha += Time::deltaTime * -FadeRate;
    if (spriteRenderer) spriteRenderer->color = {trackColor.r, trackColor.g, trackColor.b, alpha};
}
