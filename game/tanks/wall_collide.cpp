/*
 * Turns trigger contact with walls into a spark effect: contact while the player moves switches
 * the effect on and places it at the wall, and leaving a wall switches it off.
 */
#include "game/tanks/wall_collide.hpp"

#include "game/core/tags.hpp"
#include "game/tanks/player_controller.hpp"

void WallCollide::OnTriggerStay2D(Collider2D* other) {
    PlayerController* player = PlayerController::Instance();
    if (!StarPS || !other->gameObject()->CompareTag(Tags::Wall) || !player || !player->isMoving) return;
    if (!StarPS->activeSelf()) StarPS->SetActive(true);
    Vector2 point = other->ClosestPoint(transform()->position());
    StarPS->transform()->SetPosition({point.x, point.y, 0});
}

void WallCollide::OnTriggerExit2D(Collider2D* other) {
    if (StarPS && other->gameObject()->CompareTag(Tags::Wall) && StarPS->activeSelf()) StarPS->SetActive(false);
}
