/*
 * Ties one back-key subscription to the enabled state: the id kept by OnEnable is what OnDisable
 * removes.
 */
#include "game/match/back_key_pause.hpp"

#include "engine/input/input_system.hpp"

void BackKeyPause::OnEnable() {
    Ref<BackKeyPause> self = this;
    listener = Engine::Current().System<InputSystem>().OnBack.AddListener([self] {
        if (self && self->match) self->match->Pause();
    });
}

void BackKeyPause::OnDisable() { Engine::Current().System<InputSystem>().OnBack.RemoveListener(listener); }
