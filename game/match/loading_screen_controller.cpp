/*
 * The first object to wake keeps the shared reference; a later one returns before overwriting it.
 */
#include "game/match/loading_screen_controller.hpp"

void LoadingScreenController::Awake() {
    DontDestroyOnLoad(gameObject());
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
}
