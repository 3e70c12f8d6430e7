/*
 * Ends its object through a delayed Destroy or by polling Target.
 */
#include "game/arena/popup.hpp"

namespace {
constexpr float Lifetime = 10.f;
}

void Popup::Start() { Destroy(gameObject(), Lifetime); }

void Popup::Update() {
    if (!Target) Destroy(gameObject());
}
